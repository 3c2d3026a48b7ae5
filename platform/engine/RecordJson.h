#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Record.h"

// The JSON form of records, for the source files that instantiate RecordText (one line each:
// `template struct engine::RecordText<SomeRecord>;`).
namespace engine {

using RecordJson = nlohmann::ordered_json;

template <Record T>
RecordJson RecordToJson(const T& record);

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

template <Record T>
bool ReadFields(const RecordJson& json, T& record, std::string& reason,
                std::vector<RecordFault>& faults);

// Reads one value. A value of the wrong kind as a whole leaves `out` as it was and gives the
// reason; the wrong parts of a nested record or a list go to `faults` and the rest is read.
template <typename T>
bool ReadValue(const RecordJson& json, T& out, std::string& reason,
               std::vector<RecordFault>& faults) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return Fail(reason, "not a boolean");
    out = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> value{};
    if (!ReadInteger(json, value)) return Fail(reason, "not an enumeration value");
    out = static_cast<T>(value);
  } else if constexpr (std::is_integral_v<T>) {
    if (!ReadInteger(json, out))
      return Fail(reason, "not a " + std::to_string(sizeof(T) * 8) + "-bit integer");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return Fail(reason, "not a number");
    out = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return Fail(reason, "not a text");
    out = json.get<std::string>();
  } else if constexpr (Record<T>) {
    T nested;
    if (!ReadFields(json, nested, reason, faults)) return false;
    out = std::move(nested);
  } else {
    static_assert(IsList<T>::value, "a record field of a kind records cannot store");
    if (!json.is_array()) return Fail(reason, "not a list");
    T list;
    for (std::size_t index = 0; index < json.size(); ++index) {
      // An element is kept only whole: a chain with one unreadable member is not the chain.
      typename T::value_type value{};
      std::string elementReason;
      std::vector<RecordFault> elementFaults;
      const bool read = ReadValue(json[index], value, elementReason, elementFaults);
      if (read && elementFaults.empty()) {
        list.push_back(std::move(value));
        continue;
      }
      if (read) {
        elementReason = elementFaults.front().Describe();
        for (std::size_t more = 1; more < elementFaults.size(); ++more)
          elementReason += "; " + elementFaults[more].Describe();
      }
      faults.push_back({"element " + std::to_string(index), std::move(elementReason), true});
    }
    out = std::move(list);
  }
  return true;
}

// Reads every listed member the object has; a member that cannot be read keeps its value.
template <Record T>
bool ReadFields(const RecordJson& json, T& record, std::string& reason,
                std::vector<RecordFault>& faults) {
  if (!json.is_object()) return Fail(reason, "not a JSON object");
  auto readField = [&](const auto& field) {
    const auto found = json.find(field.name);
    if (found == json.end()) return;
    const std::string member = "member \"" + std::string(field.name) + "\"";
    std::string memberReason;
    std::vector<RecordFault> memberFaults;
    if (!ReadValue(*found, record.*(field.member), memberReason, memberFaults))
      memberFaults.push_back({member, std::move(memberReason), false});
    else
      for (RecordFault& fault : memberFaults) fault.part = member + ": " + fault.part;
    faults.insert(faults.end(), std::make_move_iterator(memberFaults.begin()),
                  std::make_move_iterator(memberFaults.end()));
  };
  std::apply([&](const auto&... field) { (readField(field), ...); }, T::Fields());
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

template <Record T>
std::string RecordText<T>::Write(const T& record) {
  return RecordToJson(record).dump(-1, ' ', false, RecordJson::error_handler_t::replace);
}

template <Record T>
RecordRead<T> RecordText<T>::Read(std::string_view text) {
  RecordRead<T> read;
  const RecordJson json = RecordJson::parse(text, nullptr, false);
  if (json.is_discarded()) {
    read.error = "not valid JSON";
    return read;
  }
  T record;
  if (detail::ReadFields(json, record, read.error, read.faults)) read.record = std::move(record);
  return read;
}

}  // namespace engine
