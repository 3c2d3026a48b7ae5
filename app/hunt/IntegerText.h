#pragma once

#include <optional>
#include <string_view>

namespace glint {

// Reads typed text as a decimal 32-bit integer: blanks around it and one leading sign are
// accepted; anything else (empty, letters, out of range) gives no value.
std::optional<int> ParseInt32(std::string_view text);

}  // namespace glint
