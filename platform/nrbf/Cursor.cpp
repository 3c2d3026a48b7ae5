/*
 * Reads little-endian numbers, length-prefixed strings and UTF-8 characters from a span of bytes.
 * Take does the bounds check and moves the position, while Utf8Char looks ahead and moves it only
 * once the character proves valid. The `what` argument names the field for failure messages, and
 * checks made after a read use an offset saved before it.
 */
#include "nrbf/internal/Cursor.h"

#include <algorithm>

#include "nrbf/internal/Failure.h"

namespace nrbf::detail {

std::span<const std::uint8_t> Cursor::Take(std::size_t n, std::string_view what) {
  // Compares with what is left instead of adding to pos_, which could wrap for a huge n.
  if (n > remaining()) {
    Fail(pos_, "unexpected end of data reading " + std::string(what),
         "needs " + Bytes(n) + ", " + Bytes(remaining()) + " left");
  }
  std::span<const std::uint8_t> out = bytes_.subspan(pos_, n);
  pos_ += n;
  return out;
}

std::uint64_t Cursor::Le(std::size_t n, std::string_view what) {
  std::span<const std::uint8_t> b = Take(n, what);
  std::uint64_t v = 0;
  // Goes from the last byte down, as the lowest byte comes first: 34 12 gives 0x12, then 0x1234.
  for (std::size_t i = n; i-- > 0;) v = (v << 8) | b[i];
  return v;
}

std::int32_t Cursor::Count(std::string_view what) {
  std::size_t at = pos_;
  std::int32_t n = I32(what);
  if (n < 0) Fail(at, "negative " + std::string(what) + " " + std::to_string(n));
  return n;
}

// Each byte gives seven bits, lowest group first, and its top bit says that another follows. AC 02
// is 0x2C + (2 << 7) = 44 + 256 = 300.
std::int32_t Cursor::Length(std::string_view what) {
  std::size_t at = pos_;
  std::uint32_t v = 0;
  for (int i = 0; i < 5; ++i) {
    std::uint8_t b = U8(what);
    if (i == 4) {
      // Five groups give 35 bits; a non-negative Int32 leaves only three for the last one.
      if (b & 0x80)
        Fail(at, "invalid length prefix of " + std::string(what), "longer than 5 bytes");
      if (b > 0x07) Fail(at, "invalid length prefix of " + std::string(what), "above 2^31 - 1");
    }
    v |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
    if (!(b & 0x80)) break;
  }
  return static_cast<std::int32_t>(v);
}

std::string Cursor::String(std::string_view what) {
  auto n = static_cast<std::size_t>(Length(what));
  std::size_t text_at = pos_;
  std::span<const std::uint8_t> b = Take(n, what);
  std::size_t bad = FindInvalidUtf8(b);
  if (bad != b.size()) {
    Fail(text_at + bad, std::string(what) + " is not valid UTF-8", "byte " + Hex(b[bad]));
  }
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

namespace {

// Length of the valid UTF-8 sequence at the start of `b` (0 when invalid), and its code point.
std::size_t DecodeUtf8(std::span<const std::uint8_t> b, char32_t& cp) {
  if (b.empty()) return 0;
  std::uint8_t lead = b[0];
  std::size_t len;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    // `min` is the smallest code point that needs this length. C0 80 decodes to 0, which is below
    // 0x80, and is refused as overlong.
    len = 2, min = 0x80, cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = lead & 0x07;
  } else {
    // Continuation bytes (80 to BF) and bytes from F8 up cannot start a sequence.
    return 0;
  }
  if (b.size() < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((b[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b[i] & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past Unicode are not characters.
  if (cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return len;
}

}  // namespace

// Returns the index where the first bad sequence starts, or the text's size when there is none.
std::size_t FindInvalidUtf8(std::span<const std::uint8_t> text) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp;
    std::size_t n = DecodeUtf8(text.subspan(i), cp);
    if (n == 0) return i;
    i += n;
  }
  return i;
}

char32_t Cursor::Utf8Char(std::string_view what) {
  std::size_t at = pos_;
  // Take fails here, which gives an empty rest the usual end-of-data message.
  if (remaining() == 0) Take(1, what);
  char32_t cp = 0;
  std::size_t n = DecodeUtf8(bytes_.subspan(pos_, std::min<std::size_t>(4, remaining())), cp);
  if (n == 0) {
    // Tell a cut-off sequence apart from a malformed one.
    std::uint8_t lead = bytes_[pos_];
    // The length the lead byte announces. E2 with two bytes left wants 3, so Take reports the end
    // of data; with three left the sequence is malformed.
    std::size_t want = lead >= 0xF8   ? 1
                       : lead >= 0xF0 ? 4
                       : lead >= 0xE0 ? 3
                       : lead >= 0xC0 ? 2
                                      : 1;
    if (want > remaining()) Take(want, what);
    Fail(at, std::string(what) + " is not a valid UTF-8 character", "byte " + Hex(lead));
  }
  pos_ += n;
  return cp;
}

}  // namespace nrbf::detail
