#pragma once

#include <cstdint>

namespace engine {

// App time: advances only while the app runs in the foreground.
struct Time {
  double time = 0.0;
  float deltaTime = 0.0f;
  std::uint64_t frameCount = 0;
};

}  // namespace engine
