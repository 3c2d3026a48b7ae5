#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The pieces of record texts that must read and write exactly as they always have: texts with
// their escapes, and numbers.
namespace engine {

// Appends the text as a quoted JSON string: quotes, backslashes and control characters escaped
// (\b \f \n \r \t by name, the others as \u00xx), everything else as it is. Bytes that are not
// valid UTF-8 are written as U+FFFD, as engine::ui::CleanUtf8 replaces them.
void AppendJsonText(std::string& out, std::string_view text);

// A JSON number as records read it: an integer that fits 64 bits stays exact (`whole` for one
// that is not negative, `negative` otherwise), any other number is a double.
struct JsonNumber {
  enum class Kind { kWhole, kNegative, kReal };
  Kind kind = Kind::kWhole;
  std::uint64_t whole = 0;
  std::int64_t negative = 0;
  double real = 0;
};

// Reads a number text of JSON's form, such as the shortest text std::to_chars gives.
JsonNumber ReadJsonNumber(std::string_view text);

// Appends a number written as its shortest text that reads back the same (std::to_chars) in the
// form records store it: an integer as one, a real number in the JSON library's shortest form
// (say 0.8, 100000000.0 or 1e+20).
void AppendJsonNumber(std::string& out, std::string_view shortest);

}  // namespace engine
