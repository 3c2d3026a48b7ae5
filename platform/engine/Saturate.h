#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// A sum worked out in 64 bits, brought back to int at the nearest end of its range, so a
// counter at a limit stays there instead of wrapping to the other end.
constexpr int SaturateToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace engine
