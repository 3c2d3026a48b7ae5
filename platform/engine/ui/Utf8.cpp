/*
 * Decodes, checks, repairs and writes UTF-8. DecodeUtf8 and IsValidUtf8 share the same rules
 * through ReadLead and Continues, so they agree on what is broken. CleanUtf8 decodes the text and
 * writes it again with AppendUtf8, which turns each broken sequence into the bytes of U+FFFD.
 */
#include "engine/ui/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine::ui {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// What a lead byte starts: the sequence's length, the bits it carries, and the bounds of the
// byte after it, which rule out overlong forms, UTF-16 surrogates and values past U+10FFFF.
struct Lead {
  int length = 0;
  char32_t bits = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
};

Lead ReadLead(unsigned char byte) {
  if (byte < 0x80) return {1, byte};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, byte & 0x1Fu};
  // A second byte below 0xA0 would give a value under 0x800, which fits in two bytes.
  if (byte == 0xE0) return {3, 0, 0xA0, 0xBF};
  // A second byte above 0x9F would give a surrogate, U+D800 to U+DFFF.
  if (byte == 0xED) return {3, 0x0D, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, byte & 0x0Fu};
  if (byte == 0xF0) return {4, 0, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, byte & 0x07u};
  if (byte == 0xF4) return {4, 0x04, 0x80, 0x8F};
  // Length 0 marks a byte that can't start a sequence: a continuation byte, 0xC0, 0xC1, or 0xF5
  // and above.
  return {};
}

// Whether the byte at position `read` of the sequence the lead starts may stand there.
bool Continues(const Lead& lead, int read, unsigned char byte) {
  const bool second = read == 1;
  return byte >= (second ? lead.low : 0x80) && byte <= (second ? lead.high : 0xBF);
}
}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> codePoints;
  std::size_t i = 0;
  while (i < text.size()) {
    const Lead lead = ReadLead(static_cast<unsigned char>(text[i]));
    if (lead.length == 0) {
      codePoints.push_back(kReplacement);
      ++i;
      continue;
    }
    char32_t value = lead.bits;
    int read = 1;
    for (; read < lead.length && i + read < text.size(); ++read) {
      const auto byte = static_cast<unsigned char>(text[i + read]);
      if (!Continues(lead, read, byte)) break;
      // Each continuation byte adds six bits: E2 82 AC starts with 2, grows to 0x82 and ends as
      // 0x20AC.
      value = (value << 6) | (byte & 0x3Fu);
    }
    // A broken sequence becomes one replacement; the byte that broke it starts anew.
    codePoints.push_back(read == lead.length ? value : kReplacement);
    // The breaking byte isn't counted in read, so E2 82 41 gives one replacement and then the
    // letter A.
    i += read;
  }
  return codePoints;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain ASCII, most of every text, eight bytes at a time.
    if (i + sizeof(std::uint64_t) <= text.size()) {
      std::uint64_t eight = 0;
      // Copying the bytes avoids an unaligned read. The mask tests the top bit of each byte, so
      // the machine's byte order doesn't matter.
      std::memcpy(&eight, text.data() + i, sizeof eight);
      if ((eight & 0x8080808080808080u) == 0) {
        i += sizeof eight;
        continue;
      }
    }
    const auto first = static_cast<unsigned char>(text[i]);
    if (first < 0x80) {
      ++i;
      continue;
    }
    const Lead lead = ReadLead(first);
    // Checking the length first keeps the loop below inside the text.
    if (lead.length == 0 || i + lead.length > text.size()) return false;
    for (int read = 1; read < lead.length; ++read)
      if (!Continues(lead, read, static_cast<unsigned char>(text[i + read]))) return false;
    i += lead.length;
  }
  return true;
}

std::string CleanUtf8(std::string_view text) {
  std::string clean;
  // A guess, not a limit: one stray byte grows into the three bytes of U+FFFD.
  clean.reserve(text.size());
  for (char32_t codePoint : DecodeUtf8(text)) AppendUtf8(clean, codePoint);
  return clean;
}

// The value picks the shortest form, and is not checked for surrogates or range here. U+00E9
// becomes C3 A9.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

void RemoveLastCodePoint(std::string& text) {
  if (text.empty()) return;
  // Steps back over continuation bytes to the lead byte. The stop at 0 means a text of nothing but
  // continuation bytes is emptied.
  std::size_t end = text.size() - 1;
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end]))) --end;
  text.erase(end);
}

std::size_t CountCodePoints(std::string_view text) { return DecodeUtf8(text).size(); }

}  // namespace engine::ui
