/*
 * Writes strings and numbers as JSON text and reads numbers back, keeping the stored form stable.
 * Strings are made valid UTF-8 and then escaped through a table built at compile time. Numbers are
 * first sorted into whole, negative or real, and that kind decides how they are written, so an
 * integer within 64 bits never passes through a double.
 */
#include "engine/JsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <system_error>

#include <nlohmann/detail/conversions/to_chars.hpp>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// The escape of each byte below 0x80: empty when it is written as it is.
constexpr std::array<std::string_view, 0x80> kEscapes = [] {
  std::array<std::string_view, 0x80> escapes{};
  constexpr std::string_view kControls[0x20] = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
  for (std::size_t byte = 0; byte < 0x20; ++byte) escapes[byte] = kControls[byte];
  escapes['"'] = "\\\"";
  escapes['\\'] = "\\\\";
  return escapes;
}();

// Copies unescaped stretches in one go; `plain` marks where the current one starts. For a"b, the
// quote at index 1 flushes a, appends the escape and sets `plain` to 2, and the last append adds
// b.
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The range test must come first, as the table has just 128 entries. Bytes of multi-byte
    // characters pass unchanged.
    if (byte >= 0x80 || kEscapes[byte].empty()) continue;
    out.append(text.data() + plain, i - plain);
    out.append(kEscapes[byte]);
    plain = i + 1;
  }
  out.append(text.data() + plain, text.size() - plain);
}

// Judges by spelling, not value: "1000" is an integer, "1e3" is not.
bool IsInteger(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return c == '.' || c == 'e' || c == 'E'; });
}

}  // namespace

void AppendJsonText(std::string& out, std::string_view text) {
  out.push_back('"');
  if (ui::IsValidUtf8(text))
    AppendEscaped(out, text);
  else
    AppendEscaped(out, ui::CleanUtf8(text));
  out.push_back('"');
}

JsonNumber ReadJsonNumber(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  JsonNumber number;
  if (IsInteger(text)) {
    // An integer past 64 bits is read as a double, as the JSON library always has.
    if (text.front() == '-') {
      // Fails when the value is out of range, which leads on to the double below:
      // -9223372036854775808 still fits, one less does not. Without a minus sign the limit is
      // 18446744073709551615.
      if (std::from_chars(begin, end, number.negative).ec == std::errc()) {
        number.kind = JsonNumber::Kind::kNegative;
        return number;
      }
    } else if (std::from_chars(begin, end, number.whole).ec == std::errc()) {
      return number;
    }
  }
  // from_chars leaves its target untouched when out of range, so strtod supplies the value: 1e400
  // gives infinity. The copy gives strtod the terminating null that a string_view may lack.
  number.kind = JsonNumber::Kind::kReal;
  // Past the range of a double, std::strtod's infinity or zero is what the text has always read
  // as; only then is the text copied.
  if (std::from_chars(begin, end, number.real).ec == std::errc::result_out_of_range)
    number.real = std::strtod(std::string(text).c_str(), nullptr);
  return number;
}

// The text is parsed and written again because the two shortest forms differ: "1e+08" comes out as
// 100000000.0. A double passed in as "5" is spelled as an integer and stays 5.
void AppendJsonNumber(std::string& out, std::string_view shortest) {
  const JsonNumber number = ReadJsonNumber(shortest);
  char digits[32];
  const char* end = digits;
  switch (number.kind) {
    case JsonNumber::Kind::kWhole:
      end = std::to_chars(digits, digits + sizeof digits, number.whole).ptr;
      break;
    case JsonNumber::Kind::kNegative:
      end = std::to_chars(digits, digits + sizeof digits, number.negative).ptr;
      break;
    case JsonNumber::Kind::kReal:
      end = nlohmann::detail::to_chars(digits, digits + sizeof digits, number.real);
      break;
  }
  // The writers add no terminating null, so the length comes from the end pointer.
  out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace engine
