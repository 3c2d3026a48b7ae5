/*
 * Draws random bytes and writes them as hex, so 16 bytes give 32 characters.
 */
#include "security/Random.h"

#include <sodium.h>

#include <vector>

namespace service {

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  randombytes_buf(buffer.data(), buffer.size());
  // sodium_bin2hex also writes a closing zero, hence the extra character that is popped
  // afterwards.
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), buffer.data(), buffer.size());
  hex.pop_back();
  sodium_memzero(buffer.data(), buffer.size());
  return hex;
}

}  // namespace service
