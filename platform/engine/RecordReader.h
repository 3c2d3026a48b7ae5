#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Record.h"
#include "engine/RecordWriter.h"

// Reads a record text straight into the record as the JSON library's event parser meets each
// value, with no JSON tree in between. A member of the wrong kind keeps its fresh value and a list
// element with anything wrong in it is left out, each as a fault.
namespace engine::detail {

// A value as the reader meets it: a whole scalar, or the start of an object or a list.
struct Token {
  enum class Kind { kNull, kBoolean, kNumber, kText, kObject, kList };
  Kind kind = Kind::kNull;
  bool boolean = false;
  JsonNumber number;
  // A text's value.
  std::string_view text;

  static Token Of(Kind kind) {
    Token token;
    token.kind = kind;
    return token;
  }
};

inline bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

template <typename Integer>
bool ReadInteger(const Token& token, Integer& out) {
  if (token.kind != Token::Kind::kNumber) return false;
  const JsonNumber& number = token.number;
  if (number.kind == JsonNumber::Kind::kWhole && std::in_range<Integer>(number.whole)) {
    out = static_cast<Integer>(number.whole);
    return true;
  }
  if (number.kind == JsonNumber::Kind::kNegative && std::in_range<Integer>(number.negative)) {
    out = static_cast<Integer>(number.negative);
    return true;
  }
  return false;
}

template <typename Real>
Real RealOf(const JsonNumber& number) {
  switch (number.kind) {
    case JsonNumber::Kind::kWhole:
      return static_cast<Real>(number.whole);
    case JsonNumber::Kind::kNegative:
      return static_cast<Real>(number.negative);
    case JsonNumber::Kind::kReal:
      break;
  }
  return static_cast<Real>(number.real);
}

// Reads a value that is not a record or a list; a value of the wrong kind leaves `out` as it was
// and gives the reason.
template <typename T>
bool ReadScalar(const Token& token, T& out, std::string& reason) {
  if constexpr (std::is_same_v<T, bool>) {
    if (token.kind != Token::Kind::kBoolean) return Fail(reason, "not a boolean");
    out = token.boolean;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> value{};
    if (!ReadInteger(token, value)) return Fail(reason, "not an enumeration value");
    out = static_cast<T>(value);
  } else if constexpr (std::is_integral_v<T>) {
    if (!ReadInteger(token, out))
      return Fail(reason, "not a " + std::to_string(sizeof(T) * 8) + "-bit integer");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (token.kind != Token::Kind::kNumber) return Fail(reason, "not a number");
    out = RealOf<T>(token.number);
  } else {
    static_assert(std::is_same_v<T, std::string>, "a record field of a kind records cannot store");
    if (token.kind != Token::Kind::kText) return Fail(reason, "not a text");
    out.assign(token.text);
  }
  return true;
}

// The reading of one open object or list, which gets the events inside it.
class Frame {
 public:
  virtual ~Frame() = default;
  // A member's name; only objects have them.
  virtual void Key(std::string_view) {}
  // A value inside; the frame for the events inside it when it is an object or a list to read,
  // otherwise null (and the reader skips such a value).
  virtual Frame* Value(const Token& token) = 0;
  // The object or list that the last frame handed out has closed.
  virtual void Closed() = 0;
  // This frame's own object or list has closed.
  virtual void Finish() {}

  // The parts of this object or list that could not be read: a record's in the order of its
  // fields, a list's in the order of its elements.
  std::vector<RecordFault> faults;
};

template <typename T>
class RecordFrame;
template <typename T>
class ListFrame;

// No frame: the value is read whole from its token.
struct NoFrame {};

template <typename T>
struct FrameFor {
  using type = NoFrame;
};
template <Record T>
struct FrameFor<T> {
  using type = RecordFrame<T>;
};
template <typename T>
struct FrameFor<std::vector<T>> {
  using type = ListFrame<T>;
};

// Starts reading a value of type T into `out`: read whole when it is a scalar, or the frame for
// an object or a list of the right kind. A value of the wrong kind leaves `out` as it was and
// gives the reason.
template <typename T>
Frame* StartValue(const Token& token, T& out, typename FrameFor<T>::type& frame,
                  std::string& reason, bool& read) {
  if constexpr (Record<T> || IsList<T>::value) {
    read = token.kind == (Record<T> ? Token::Kind::kObject : Token::Kind::kList);
    if (!read) {
      reason = Record<T> ? "not a JSON object" : "not a list";
      return nullptr;
    }
    frame.Open(out);
    return &frame;
  } else {
    read = ReadScalar(token, out, reason);
    return nullptr;
  }
}

template <typename Field>
struct FieldMember;
template <typename Owner, typename Member, bool Optional>
struct FieldMember<RecordField<Owner, Member, Optional>> {
  using type = Member;
};

template <typename Fields>
struct FieldFrames;
template <typename... Field>
struct FieldFrames<std::tuple<Field...>> {
  using type = std::tuple<typename FrameFor<typename FieldMember<Field>::type>::type...>;
};

// An object read into a record: each listed member it has, the rest ignored.
template <typename T>
class RecordFrame final : public Frame {
 public:
  // Starts reading into a fresh record.
  void Open(T& record) {
    record_ = &record;
    faults.clear();
    fieldFaults_.clear();
    seen_.fill(false);
    field_ = kNone;
  }

  void Key(std::string_view name) override {
    field_ = FieldNamed(name);
    if (field_ == kNone) return;
    // A member given twice is read from its last value alone, as a JSON object holds it.
    if (seen_[field_]) Forget(field_);
    seen_[field_] = true;
  }

  Frame* Value(const Token& token) override {
    return ValueAt(token, std::make_index_sequence<kCount>());
  }

  // A member's own object or list has closed: its faults are this record's, under its name.
  void Closed() override { CloseAt(std::make_index_sequence<kCount>()); }

  // The faults in the order of the field list, as the record describes itself.
  void Finish() override {
    std::stable_sort(fieldFaults_.begin(), fieldFaults_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [field, fault] : fieldFaults_) faults.push_back(std::move(fault));
    fieldFaults_.clear();
  }

 private:
  static constexpr auto kFields = T::Fields();
  static constexpr std::size_t kCount = std::tuple_size_v<decltype(kFields)>;
  static constexpr std::size_t kNone = kCount;

  static constexpr auto kNames = std::apply(
      [](const auto&... field) { return std::array<std::string_view, kCount>{field.name...}; },
      kFields);

  // The field of that name. Records are written in field order, so the field after the last one
  // is tried first.
  std::size_t FieldNamed(std::string_view name) const {
    const std::size_t next = field_ == kNone ? 0 : field_ + 1;
    if (next < kCount && kNames[next] == name) return next;
    for (std::size_t index = 0; index < kCount; ++index)
      if (kNames[index] == name) return index;
    return kNone;
  }

  static std::string MemberPart(std::string_view name) {
    return "member \"" + std::string(name) + "\"";
  }

  // Takes back what the member's earlier value left: its faults, and its value for the fresh one.
  void Forget(std::size_t field) {
    std::erase_if(fieldFaults_, [field](const auto& fault) { return fault.first == field; });
    ForgetAt(field, std::make_index_sequence<kCount>());
  }

  template <std::size_t... I>
  void ForgetAt(std::size_t field, std::index_sequence<I...>) {
    const auto member = [this](const auto& f) -> auto& { return (*record_).*(f.member); };
    ((field == I ? (void)(member(std::get<I>(kFields)) = T{}.*(std::get<I>(kFields).member))
                 : void()),
     ...);
  }

  template <std::size_t... I>
  Frame* ValueAt(const Token& token, std::index_sequence<I...>) {
    Frame* frame = nullptr;
    ((field_ == I ? (void)(frame = ValueOf<I>(token)) : void()), ...);
    return frame;
  }

  template <std::size_t I>
  Frame* ValueOf(const Token& token) {
    const auto& field = std::get<I>(kFields);
    auto& member = (*record_).*(field.member);
    using Member = std::remove_reference_t<decltype(member)>;
    // A nested record is read whole from its object, like a list, not over what it held.
    if constexpr (Record<Member>)
      if (token.kind == Token::Kind::kObject) member = Member{};
    std::string reason;
    bool read = false;
    Frame* frame = StartValue(token, member, std::get<I>(frames_), reason, read);
    if (!read) fieldFaults_.push_back({I, {MemberPart(field.name), std::move(reason), false}});
    return frame;
  }

  template <std::size_t... I>
  void CloseAt(std::index_sequence<I...>) {
    ((field_ == I ? CloseOf<I>() : void()), ...);
  }

  template <std::size_t I>
  void CloseOf() {
    if constexpr (!std::is_same_v<std::tuple_element_t<I, Frames>, NoFrame>) {
      Frame& frame = std::get<I>(frames_);
      const std::string member = MemberPart(std::get<I>(kFields).name);
      for (RecordFault& fault : frame.faults) {
        fault.part = member + ": " + fault.part;
        fieldFaults_.emplace_back(I, std::move(fault));
      }
      frame.faults.clear();
    }
  }

  using Frames = typename FieldFrames<std::remove_cv_t<decltype(kFields)>>::type;

  T* record_ = nullptr;
  std::size_t field_ = kNone;
  std::array<bool, kCount> seen_{};
  // The faults so far, each with its field.
  std::vector<std::pair<std::size_t, RecordFault>> fieldFaults_;
  Frames frames_;
};

// A list read into a vector. An element is kept only whole: a chain with one unreadable member
// is not the chain.
template <typename T>
class ListFrame final : public Frame {
 public:
  void Open(std::vector<T>& list) {
    list.clear();
    list_ = &list;
    faults.clear();
    index_ = 0;
  }

  Frame* Value(const Token& token) override {
    std::string reason;
    bool read = false;
    T& element = list_->emplace_back();
    Frame* frame = StartValue(token, element, element_, reason, read);
    if (frame != nullptr) return frame;
    if (!read) Drop(std::move(reason));
    ++index_;
    return nullptr;
  }

  // An element's own object or list has closed: it stays only when all of it was read.
  void Closed() override {
    if constexpr (!std::is_same_v<typename FrameFor<T>::type, NoFrame>) {
      if (!element_.faults.empty()) {
        std::string reason = element_.faults.front().Describe();
        for (std::size_t more = 1; more < element_.faults.size(); ++more)
          reason += "; " + element_.faults[more].Describe();
        element_.faults.clear();
        Drop(std::move(reason));
      }
    }
    ++index_;
  }

 private:
  void Drop(std::string reason) {
    list_->pop_back();
    faults.push_back({"element " + std::to_string(index_), std::move(reason), true});
  }

  std::vector<T>* list_ = nullptr;
  std::size_t index_ = 0;
  typename FrameFor<T>::type element_;
};

// The parser's events, handed to the frame of the innermost open object or list. The parser
// checks the UTF-8 of every text, escapes decoded, and keeps no stack of its own beyond a bit a
// level, so a deep text costs no more than its length.
template <Record T>
class RecordEvents {
 public:
  using Json = nlohmann::json;

  explicit RecordEvents(T& record) : record_(record) {}

  bool null() { return Scalar(Token{}); }
  bool boolean(bool value) {
    Token token = Token::Of(Token::Kind::kBoolean);
    token.boolean = value;
    return Scalar(token);
  }
  // Only negative integers come here; the others as unsigned.
  bool number_integer(Json::number_integer_t value) {
    JsonNumber number;
    number.kind = JsonNumber::Kind::kNegative;
    number.negative = value;
    return Number(number);
  }
  bool number_unsigned(Json::number_unsigned_t value) {
    JsonNumber number;
    number.whole = value;
    return Number(number);
  }
  bool number_float(Json::number_float_t value, const Json::string_t&) {
    JsonNumber number;
    number.kind = JsonNumber::Kind::kReal;
    number.real = value;
    return Number(number);
  }
  bool string(Json::string_t& value) {
    Token token = Token::Of(Token::Kind::kText);
    token.text = value;
    return Scalar(token);
  }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Start(Token::Kind::kObject); }
  bool key(Json::string_t& name) {
    if (skipped_ == 0) open_.back()->Key(name);
    return true;
  }
  bool end_object() { return End(); }
  bool start_array(std::size_t) { return Start(Token::Kind::kList); }
  bool end_array() { return End(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

  // The whole text was an object.
  bool IsRecord() const { return isRecord_; }
  std::vector<RecordFault> TakeFaults() { return std::move(root_.faults); }

 private:
  bool Number(const JsonNumber& number) {
    Token token = Token::Of(Token::Kind::kNumber);
    token.number = number;
    return Scalar(token);
  }

  bool Scalar(const Token& token) {
    if (skipped_ == 0 && !open_.empty()) open_.back()->Value(token);
    return true;
  }

  bool Start(Token::Kind kind) {
    if (skipped_ > 0) {
      ++skipped_;
      return true;
    }
    Frame* frame = nullptr;
    if (!open_.empty()) {
      frame = open_.back()->Value(Token::Of(kind));
    } else if (kind == Token::Kind::kObject) {
      isRecord_ = true;
      root_.Open(record_);
      frame = &root_;
    }
    if (frame != nullptr)
      open_.push_back(frame);
    else
      skipped_ = 1;
    return true;
  }

  bool End() {
    if (skipped_ > 0) {
      --skipped_;
      return true;
    }
    open_.back()->Finish();
    open_.pop_back();
    if (!open_.empty()) open_.back()->Closed();
    return true;
  }

  T& record_;
  RecordFrame<T> root_;
  // The frames of the objects and lists open around the reader, innermost last.
  std::vector<Frame*> open_;
  // How deep the reader is inside a value that is not read, such as a member the record does not
  // list.
  int skipped_ = 0;
  bool isRecord_ = false;
};

// What can be read of the text into `record`; the faults, or the error when the text is not a
// JSON object at all.
template <Record T>
bool ReadRecord(std::string_view text, T& record, std::string& error,
                std::vector<RecordFault>& faults) {
  // A byte order mark before the object is no fault of the record.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  RecordEvents<T> events(record);
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &events))
    return Fail(error, "not valid JSON");
  if (!events.IsRecord()) return Fail(error, "not a JSON object");
  faults = events.TakeFaults();
  return true;
}

}  // namespace engine::detail
