#pragma once

#include <chrono>
#include <cstdint>

namespace glint {

// UTC instants as the timestamp record keeps them: 100-nanosecond ticks since
// 0001-01-01 00:00:00.
using UtcTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// 1970-01-01 00:00:00 counted from 0001-01-01 00:00:00, in ticks.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

template <typename Duration>
constexpr std::int64_t TicksOf(std::chrono::sys_time<Duration> instant) {
  return kUnixEpochTicks + std::chrono::duration_cast<UtcTicks>(instant.time_since_epoch()).count();
}

}  // namespace glint
