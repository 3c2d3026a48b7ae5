#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace nrbf::detail {

// Thrown inside the reader and turned into an Error at the Read() boundary, which keeps every
// decoding step free of error plumbing.
// The message reads "<what> at offset N[: <detail>]".
struct Failure {
  std::size_t offset;
  std::string what;
  std::string detail;
};

[[noreturn]] inline void Fail(std::size_t offset, std::string what, std::string detail = {}) {
  throw Failure{offset, std::move(what), std::move(detail)};
}

// "1 byte", "4 bytes"
std::string Bytes(std::size_t n);

// "0x2a"
std::string Hex(std::uint8_t byte);
// 'text' with control and non-ASCII bytes escaped, cut short so messages stay readable.
std::string Quote(std::string_view text);

}  // namespace nrbf::detail
