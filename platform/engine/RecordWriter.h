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

#include "engine/JsonText.h"
#include "engine/Record.h"

// Writes a record's text straight from its field list, with no JSON tree in between.
namespace engine::detail {

template <typename T>
struct IsList : std::false_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};

template <typename Integer>
void AppendInteger(std::string& out, Integer value) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// A number that is not finite has no JSON form: it is written as null.
template <typename Real>
void AppendReal(std::string& out, Real value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char digits[32];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  AppendJsonNumber(out, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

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
void WriteValue(std::string& out, const T& value);

// An optional member that holds the fresh record's value is left out of the text.
template <typename Owner, typename Member, bool Optional>
void WriteMember(std::string& out, const Owner& owner,
                 const RecordField<Owner, Member, Optional>& field, bool& first) {
  const Member& value = owner.*(field.member);
  if constexpr (Optional) {
    static const Owner fresh{};
    if (value == fresh.*(field.member)) return;
  }
  if (!first) out.push_back(',');
  first = false;
  AppendJsonText(out, field.name);
  out.push_back(':');
  WriteValue(out, value);
}

template <typename T>
void WriteValue(std::string& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    WriteValue(out, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    AppendInteger(out, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    AppendReal(out, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendJsonText(out, value);
  } else if constexpr (Record<T>) {
    out.push_back('{');
    bool first = true;
    std::apply([&](const auto&... field) { (WriteMember(out, value, field, first), ...); },
               T::Fields());
    out.push_back('}');
  } else {
    static_assert(IsList<T>::value, "a record field of a kind records cannot store");
    out.push_back('[');
    for (std::size_t index = 0; index < value.size(); ++index) {
      if (index > 0) out.push_back(',');
      WriteValue(out, value[index]);
    }
    out.push_back(']');
  }
}

// Every listed field, in list order, as one JSON object without whitespace.
template <Record T>
std::string WriteRecord(const T& record) {
  std::string text;
  text.reserve(TextLength(record));
  WriteValue(text, record);
  return text;
}

}  // namespace engine::detail
