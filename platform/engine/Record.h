#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using RecordJson = nlohmann::ordered_json;

// One stored member of a record: its name in the text and the member that holds it.
template <typename Owner, typename Member>
struct RecordField {
  std::string_view name;
  Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr RecordField<Owner, Member> Field(std::string_view name, Member Owner::*member) {
  return {name, member};
}

// A record lists its stored fields once, in declaration order, as a tuple of Field(...) returned
// by a static Fields(). That one list drives both writing and reading. Fields may be booleans,
// integers, floats, enumerations, texts, records and lists of records.
template <typename T>
concept Record = std::is_default_constructible_v<T> && requires {
  T::Fields();
};

template <Record T>
RecordJson RecordToJson(const T& record);
template <Record T>
std::optional<T> RecordFromJson(const RecordJson& json, std::string& error);

namespace detail {

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};

template <typename T>
RecordJson WriteValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return value;
    // The shortest text that reads back as the same float, so 0.8f is stored as 0.8.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return RecordJson::parse(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  } else if constexpr (Record<T>) {
    return RecordToJson(value);
  } else if constexpr (IsList<T>::value) {
    RecordJson list = RecordJson::array();
    for (const auto& element : value) list.push_back(WriteValue(element));
    return list;
  } else {
    return value;
  }
}

inline bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

template <typename Integer>
bool ReadInteger(const RecordJson& json, Integer& out) {
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (!std::in_range<Integer>(value)) return false;
    out = static_cast<Integer>(value);
    return true;
  }
  if (!json.is_number_integer()) return false;
  const auto value = json.get<std::int64_t>();
  if (!std::in_range<Integer>(value)) return false;
  out = static_cast<Integer>(value);
  return true;
}

template <typename T>
bool ReadValue(const RecordJson& json, T& out, std::string& error) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return Fail(error, "not a boolean");
    out = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> value{};
    if (!ReadInteger(json, value)) return Fail(error, "not an enumeration value");
    out = static_cast<T>(value);
  } else if constexpr (std::is_integral_v<T>) {
    if (!ReadInteger(json, out))
      return Fail(error, "not a " + std::to_string(sizeof(T) * 8) + "-bit integer");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return Fail(error, "not a number");
    out = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return Fail(error, "not a text");
    out = json.get<std::string>();
  } else if constexpr (Record<T>) {
    std::optional<T> nested = RecordFromJson<T>(json, error);
    if (!nested) return false;
    out = std::move(*nested);
  } else {
    static_assert(IsList<T>::value, "a record field of a kind records cannot store");
    if (!json.is_array()) return Fail(error, "not a list");
    T list;
    for (const RecordJson& element : json) {
      typename T::value_type value{};
      if (!ReadValue(element, value, error))
        return Fail(error, "element " + std::to_string(list.size()) + ": " + error);
      list.push_back(std::move(value));
    }
    out = std::move(list);
  }
  return true;
}

}  // namespace detail

// Writes every listed field, in list order.
template <Record T>
RecordJson RecordToJson(const T& record) {
  RecordJson object = RecordJson::object();
  std::apply(
      [&](const auto&... field) {
        ((object[std::string(field.name)] = detail::WriteValue(record.*(field.member))), ...);
      },
      T::Fields());
  return object;
}

// The record as one JSON object without whitespace. Text that is not valid UTF-8 is written
// with U+FFFD in place of the bad bytes rather than failing the whole save.
template <Record T>
std::string RecordToText(const T& record) {
  return RecordToJson(record).dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

// Reads a record from a JSON object. Members the object lacks keep the fresh record's values and
// members the record does not list are ignored. A listed member of the wrong kind makes the
// whole record unreadable: the result is empty and `error` says which member.
template <Record T>
std::optional<T> RecordFromJson(const RecordJson& json, std::string& error) {
  if (!json.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  T record;
  bool valid = true;
  auto readField = [&](const auto& field) {
    if (!valid) return;
    const auto found = json.find(field.name);
    if (found == json.end()) return;
    if (detail::ReadValue(*found, record.*(field.member), error)) return;
    error = "member \"" + std::string(field.name) + "\": " + error;
    valid = false;
  };
  std::apply([&](const auto&... field) { (readField(field), ...); }, T::Fields());
  if (!valid) return std::nullopt;
  return record;
}

// Parses the text of a record; see RecordFromJson.
template <Record T>
std::optional<T> RecordFromText(std::string_view text, std::string& error) {
  const RecordJson json = RecordJson::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  return RecordFromJson<T>(json, error);
}

}  // namespace engine
