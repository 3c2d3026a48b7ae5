#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <rapidjson/writer.h>

#include "engine/JsonText.h"
#include "engine/Record.h"

// Writes a record's text straight from its field list, with no JSON tree in between.
namespace engine::detail {

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};

// The record text being written; RapidJSON's writer appends to it.
struct TextOutput {
  using Ch = char;
  std::string& text;
  void Put(char c) { text.push_back(c); }
  void Flush() {}
};

// RapidJSON's writer places the commas and colons and writes the integers; texts and real
// numbers are written as records have always stored them.
class RecordWriter : public rapidjson::Writer<TextOutput> {
 public:
  explicit RecordWriter(TextOutput& out) : Writer(out) {}

  // A member's name or a text value.
  void Text(std::string_view text) {
    Prefix(rapidjson::kStringType);
    AppendJsonText(os_->text, text);
    EndValue(true);
  }

  template <typename Real>
  void RealNumber(Real value) {
    if (!std::isfinite(value)) {
      Null();
      return;
    }
    Prefix(rapidjson::kNumberType);
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    AppendJsonNumber(os_->text, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    EndValue(true);
  }
};

// How many characters the integer's text has.
template <typename Integer>
std::size_t DigitsOf(Integer value) {
  std::size_t digits = 1;
  if constexpr (std::is_signed_v<Integer>)
    if (value < 0) ++digits;
  for (; value / 10 != 0; value /= 10) ++digits;
  return digits;
}

// About the length of the value's text, so the text is reserved once: exact but for escapes.
template <typename T>
std::size_t TextLength(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? 4 : 5;
  } else if constexpr (std::is_enum_v<T>) {
    return DigitsOf(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return DigitsOf(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::numeric_limits<T>::max_digits10 + 8;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value.size() + 2;
  } else if constexpr (Record<T>) {
    return std::apply(
        [&](const auto&... field) {
          // Braces, then each member's quoted name, colon and comma.
          return (std::size_t{1} + ... +
                  (field.name.size() + 4 + TextLength(value.*(field.member))));
        },
        T::Fields());
  } else {
    std::size_t length = 2;
    for (const auto& element : value) length += TextLength(element) + 1;
    return length;
  }
}

template <typename T>
void WriteValue(RecordWriter& writer, const T& value);

template <typename Owner, typename Member>
void WriteMember(RecordWriter& writer, const Owner& owner,
                 const RecordField<Owner, Member>& field) {
  static const Owner fresh{};
  const Member& value = owner.*(field.member);
  if (field.optional && value == fresh.*(field.member)) return;
  writer.Text(field.name);
  WriteValue(writer, value);
}

template <typename T>
void WriteValue(RecordWriter& writer, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    WriteValue(writer, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    writer.Int64(value);
  } else if constexpr (std::is_integral_v<T>) {
    writer.Uint64(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    writer.RealNumber(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    writer.Text(value);
  } else if constexpr (Record<T>) {
    writer.StartObject();
    std::apply([&](const auto&... field) { (WriteMember(writer, value, field), ...); },
               T::Fields());
    writer.EndObject();
  } else {
    static_assert(IsList<T>::value, "a record field of a kind records cannot store");
    writer.StartArray();
    for (const auto& element : value) WriteValue(writer, element);
    writer.EndArray();
  }
}

// Every listed field, in list order, as one JSON object without whitespace.
template <Record T>
std::string WriteRecord(const T& record) {
  std::string text;
  text.reserve(TextLength(record));
  TextOutput out{text};
  RecordWriter writer(out);
  WriteValue(writer, record);
  return text;
}

}  // namespace engine::detail
