#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// One stored member of a record: its name in the text and the member that holds it. An optional
// member is left out of the text while it holds the fresh record's value, so a member added
// later leaves the texts of records that do not use it as they were.
template <typename Owner, typename Member, bool Optional = false>
struct RecordField {
  static constexpr bool optional = Optional;
  std::string_view name;
  Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr RecordField<Owner, Member> Field(std::string_view name, Member Owner::*member) {
  return {name, member};
}

template <typename Owner, typename Member>
constexpr RecordField<Owner, Member, true> OptionalField(std::string_view name,
                                                         Member Owner::*member) {
  return {name, member};
}

// A record lists its stored fields once, in declaration order, as a tuple of Field(...) returned
// by a static Fields(). That one list drives both writing and reading. Fields may be booleans,
// integers, floats, enumerations, texts, records and lists of records.
template <typename T>
concept Record = std::is_default_constructible_v<T> && requires {
  T::Fields();
};

// A part of a stored record that a read could not take: a list element that is left out, or a
// member that keeps the fresh record's value.
struct RecordFault {
  // Where, e.g. `member "chains": element 1`.
  std::string part;
  // Why, e.g. `member "ch": not a 32-bit integer`.
  std::string reason;
  // The part is a list element and is left out; otherwise it is a member left fresh.
  bool dropped = false;

  std::string Describe() const { return part + ": " + reason; }
};

// What a read took from a record text.
template <Record T>
struct RecordRead {
  // Empty only when the text is not a JSON object at all; `error` says why.
  std::optional<T> record;
  std::string error;
  // Each part left out or left fresh, in the order of the field lists.
  std::vector<RecordFault> faults;
};

// The text form of one record. Defined in engine/RecordJson.h, which alone brings in the JSON
// library: each stored record's text form is instantiated once, in a source file that includes
// it, so the headers that declare records stay light.
template <Record T>
struct RecordText {
  static std::string Write(const T& record);
  static RecordRead<T> Read(std::string_view text);
};

// The record as one JSON object without whitespace. Text that is not valid UTF-8 is written
// with U+FFFD in place of the bad bytes rather than failing the whole save.
template <Record T>
std::string RecordToText(const T& record) {
  return RecordText<T>::Write(record);
}

// Reads what can be read of a record text. Members the text lacks keep the fresh record's values
// and members the record does not list are ignored. A member of the wrong kind keeps its fresh
// value; a list element with anything wrong in it is left out; each is a fault.
template <Record T>
RecordRead<T> ReadRecordText(std::string_view text) {
  return RecordText<T>::Read(text);
}

// The record only when all of the text reads; otherwise empty, and `error` says the first fault.
template <Record T>
std::optional<T> RecordFromText(std::string_view text, std::string& error) {
  RecordRead<T> read = ReadRecordText<T>(text);
  if (!read.record) {
    error = std::move(read.error);
    return std::nullopt;
  }
  if (!read.faults.empty()) {
    error = read.faults.front().Describe();
    return std::nullopt;
  }
  return std::move(read.record);
}

}  // namespace engine
