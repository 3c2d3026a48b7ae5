/*
 * Filters the typed text, trims the blanks at both ends and accepts the remainder only if the
 * whole of it parses.
 */
#include "console/NumberFieldText.h"

#include <charconv>
#include <string>

namespace glint {

namespace {
bool IsKept(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}
}  // namespace

std::int32_t NumberFieldValue(std::string_view typed) {
  std::string kept;
  for (char c : typed)
    if (IsKept(c)) kept += c;
  const auto first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  const auto last = kept.find_last_not_of(' ');
  const char* begin = kept.data() + first;
  const char* end = kept.data() + last + 1;
  std::int32_t value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // from_chars is content with a leading number, so `stop` must also reach `end`. A value out of
  // range, such as 2147483648, sets `error` and gives 0.
  return error == std::errc() && stop == end ? value : 0;
}

}  // namespace glint
