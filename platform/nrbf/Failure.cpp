/*
 * Formats bytes, sizes and names for failure messages, keeping text from the stream short and in
 * printable ASCII.
 */
#include "nrbf/internal/Failure.h"

#include <cstdio>

namespace nrbf::detail {

std::string Hex(std::uint8_t byte) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02x", byte);
  return buf;
}

std::string Bytes(std::size_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

std::string Quote(std::string_view text) {
  constexpr std::size_t kMax = 60;
  std::string out = "'";
  for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // The quote and backslash are escaped too, so the closing quote stays unambiguous: it's
    // becomes 'it\x27s'.
    if (c >= 0x20 && c < 0x7f && c != '\'' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
  if (text.size() > kMax) out += "...";
  return out + "'";
}

}  // namespace nrbf::detail
