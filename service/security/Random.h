#pragma once

#include <cstddef>
#include <string>

namespace service {

// `bytes` random bytes from the system's secure source, as lowercase hex.
std::string RandomHex(std::size_t bytes);

}  // namespace service
