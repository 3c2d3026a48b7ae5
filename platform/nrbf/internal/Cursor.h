#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nrbf::detail {

// Bounds-checked little-endian reads over the input. `what` names the field for the message
// when the data runs out.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  std::span<const std::uint8_t> Take(std::size_t n, std::string_view what);
  std::uint8_t U8(std::string_view what) { return Take(1, what)[0]; }
  std::uint16_t U16(std::string_view what) { return static_cast<std::uint16_t>(Le(2, what)); }
  std::uint32_t U32(std::string_view what) { return static_cast<std::uint32_t>(Le(4, what)); }
  std::uint64_t U64(std::string_view what) { return Le(8, what); }
  std::int32_t I32(std::string_view what) { return static_cast<std::int32_t>(U32(what)); }
  // An Int32 that must not be negative, e.g. a count.
  std::int32_t Count(std::string_view what);

  // Length-prefixed UTF-8 string: 7-bit variable-length byte count of at most 5 bytes.
  std::string String(std::string_view what);
  // One UTF-8 encoded character.
  char32_t Utf8Char(std::string_view what);

 private:
  std::uint64_t Le(std::size_t n, std::string_view what);
  std::int32_t Length(std::string_view what);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Index of the first byte that does not start a valid UTF-8 sequence, or text.size().
std::size_t FindInvalidUtf8(std::span<const std::uint8_t> text);

}  // namespace nrbf::detail
