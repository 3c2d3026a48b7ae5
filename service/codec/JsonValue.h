/*
 * Converts values to JSON and back, choosing the treatment from the type at compile time. Structs
 * are walked through their kFields, and containers and optionals recurse into their elements until
 * a plain value is reached. Writing goes through ToJson and WriteValue, reading through FromJson
 * and ReadValue. While reading, a path grows with each step down, so that the CodecError thrown
 * for a wrong type names the exact place. Absent members keep the value they had, and unknown
 * members are ignored.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/ContentOperations.h"
#include "api/OperationTraits.h"
#include "api/PlayerDataOperations.h"
#include "codec/Timestamps.h"

namespace service {

using Json = nlohmann::ordered_json;

// A member of the wrong type; the message names the member's path.
class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <typename T>
concept HasFields = requires {
  T::kFields;
};
// A map also satisfies IsList, so this has to be tested before IsList or maps would be written as
// arrays.
template <typename T>
concept IsMap = requires {
  typename T::mapped_type;
};
template <typename T>
concept IsOptional = requires(T value) {
  value.has_value();
};
// std::string has value_type and begin() too; without the exclusion a text would be written as a
// list of characters.
template <typename T>
concept IsList = !std::is_same_v<T, std::string> && requires(T value) {
  typename T::value_type;
  value.begin();
};

// The wire names of the enums, in declaration order.
inline constexpr const char* kPermissionNames[] = {"Private", "Public"};
inline constexpr const char* kPushPlatformNames[] = {"Ios", "Android"};

// The names are indexed by the enum's value when writing, and the index is cast back when reading,
// so the enumerators must count from 0 without gaps.
template <typename T>
constexpr const auto& EnumNames() {
  if constexpr (std::is_same_v<T, Permission>) {
    return kPermissionNames;
  } else {
    // An enum without a name table stops the build here instead of borrowing the wrong names.
    static_assert(std::is_same_v<T, PushPlatform>);
    return kPushPlatformNames;
  }
}

// Declared ahead because WriteValue and ToJson call each other.
template <typename T>
Json ToJson(const T& value);

template <typename T>
void WriteValue(Json& json, const T& value) {
  if constexpr (HasFields<T>) {
    // A new Json is null, so an empty struct, map or list needs its kind set explicitly. Otherwise
    // an empty list would be written as null, which ReadValue refuses.
    json = Json::object();
    std::apply(
        [&](const auto&... field) {
          ((json[std::string(field.name)] = ToJson(value.*(field.member))), ...);
        },
        T::kFields);
  } else if constexpr (std::is_enum_v<T>) {
    json = EnumNames<T>()[static_cast<std::size_t>(value)];
  } else if constexpr (std::is_same_v<T, Timestamp>) {
    json = TimestampText(value);
  } else if constexpr (IsMap<T>) {
    json = Json::object();
    for (const auto& [key, item] : value) json[key] = ToJson(item);
  } else if constexpr (IsOptional<T>) {
    // An empty optional is written as null, not left out; ReadValue turns that null back into
    // empty.
    json = value ? ToJson(*value) : Json();
  } else if constexpr (IsList<T>) {
    json = Json::array();
    for (const auto& item : value) json.push_back(ToJson(item));
  } else {
    json = value;
  }
}

template <typename T>
Json ToJson(const T& value) {
  Json json;
  WriteValue(json, value);
  return json;
}

template <typename T>
void ReadValue(const Json& json, T& value, const std::string& path);

[[noreturn]] inline void Mistyped(const std::string& path, const char* expected) {
  throw CodecError(path + " must be " + expected);
}

// The parser stores non-negative whole numbers as unsigned and negative ones as signed, hence two
// range checks. For a 32-bit signed target 2147483647 passes and 2147483648 is refused; for an
// unsigned target -1 fails against the minimum of 0. A number written as 1.0 is a floating one and
// is refused.
template <typename T>
void ReadInteger(const Json& json, T& value, const std::string& path) {
  if (!json.is_number_integer()) Mistyped(path, "a whole number");
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    // Compared as 64-bit unsigned, so a number above the signed 64-bit range cannot wrap to a
    // negative one and slip through.
    if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
      Mistyped(path, "a smaller number");
    }
    value = static_cast<T>(number);
    return;
  }
  const auto number = json.get<std::int64_t>();
  if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
      number > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
    Mistyped(path, "a number in range");
  }
  value = static_cast<T>(number);
}

// Fills value in place, so a throw can leave it partly changed. In a list of statistics a bad
// entry is reported with a path such as "request.statistics[1].value".
template <typename T>
void ReadValue(const Json& json, T& value, const std::string& path) {
  if constexpr (HasFields<T>) {
    if (!json.is_object()) Mistyped(path, "an object");
    std::apply(
        [&](const auto&... field) {
          (([&] {
             const auto member = json.find(std::string(field.name));
             // An absent member is no error: the field keeps what it held, which for a freshly
             // built struct is its default.
             if (member != json.end()) {
               ReadValue(*member, value.*(field.member), path + "." + std::string(field.name));
             }
           }()),
           ...);
        },
        T::kFields);
  } else if constexpr (std::is_enum_v<T>) {
    if (json.is_string()) {
      const auto& names = EnumNames<T>();
      for (std::size_t i = 0; i < std::size(names); ++i) {
        if (json.get_ref<const std::string&>() == names[i]) {
          value = static_cast<T>(i);
          return;
        }
      }
    }
    // Reached both by a value that is not a text and by a name that matched nothing; the
    // comparison is case-sensitive.
    Mistyped(path, "one of the known names");
  } else if constexpr (std::is_same_v<T, Timestamp>) {
    const auto time =
        json.is_string() ? ParseTimestamp(json.get_ref<const std::string&>()) : std::nullopt;
    if (!time) Mistyped(path, "a UTC time such as 2026-01-31T12:00:00.000Z");
    value = *time;
  } else if constexpr (IsMap<T>) {
    if (!json.is_object()) Mistyped(path, "an object");
    // Cleared first so that the result holds just the entries of the JSON.
    value.clear();
    for (const auto& [key, item] : json.items()) {
      ReadValue(item, value[key], path + "." + key);
    }
  } else if constexpr (IsOptional<T>) {
    if (json.is_null()) {
      value.reset();
    } else {
      // emplace builds a default value first, and the recursive call then fills it through the
      // returned reference.
      ReadValue(json, value.emplace(), path);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) Mistyped(path, "a text");
    value = json.get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    // bool is an integral type as well, so this branch must stay ahead of the integer one.
    if (!json.is_boolean()) Mistyped(path, "true or false");
    value = json.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(json, value, path);
  } else {
    // Whatever type is left is taken to be a list with clear and emplace_back.
    if (!json.is_array()) Mistyped(path, "a list");
    value.clear();
    for (std::size_t i = 0; i < json.size(); ++i) {
      ReadValue(json[i], value.emplace_back(), path + "[" + std::to_string(i) + "]");
    }
  }
}

template <typename T>
T FromJson(const Json& json, const std::string& path) {
  T value{};
  ReadValue(json, value, path);
  return value;
}

// Compact text that survives any bytes a caller stored.
inline std::string JsonText(const Json& json) {
  // The default handler would throw on invalid UTF-8. With replace such bytes become U+FFFD, so
  // they do not come back unchanged.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace service
