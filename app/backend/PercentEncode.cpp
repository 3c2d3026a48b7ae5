/*
 * Turns a text into a form that can stand as one value inside a URI query, working byte by byte,
 * so a multi-byte character becomes several escapes.
 */
#include "backend/PercentEncode.h"

namespace glint {

namespace {
bool IsUnreserved(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}
}  // namespace

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char character : text) {
    // Where char is signed, bytes from 0x80 up would be negative and break the indexing below; as
    // unsigned, 0xC3 gives digits 12 and 3, hence "%C3".
    const auto byte = static_cast<unsigned char>(character);
    if (IsUnreserved(byte)) {
      encoded += character;
      continue;
    }
    encoded += '%';
    encoded += kHexDigits[byte >> 4];
    encoded += kHexDigits[byte & 0x0F];
  }
  return encoded;
}

}  // namespace glint
