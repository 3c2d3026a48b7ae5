#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <ratio>

namespace engine {

// A sum worked out in 64 bits, brought back to int at the nearest end of its range, so a
// counter at a limit stays there instead of wrapping to the other end.
constexpr int SaturateToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// The instant moved on by the time given, held at the ends of the clock's range rather than
// wrapping round to the other end (a wall clock set far ahead, then moved on again).
template <typename Rep, typename Period>
std::chrono::system_clock::time_point SaturatedAdvance(std::chrono::system_clock::time_point from,
                                                       std::chrono::duration<Rep, Period> by) {
  using Clock = std::chrono::system_clock;
  using TicksPerStep = std::ratio_divide<Period, Clock::period>;
  static_assert(TicksPerStep::den == 1, "the step is a whole number of clock ticks");
  Clock::rep step = 0;
  Clock::rep moved = 0;
  if (__builtin_mul_overflow(by.count(), TicksPerStep::num, &step) ||
      __builtin_add_overflow(from.time_since_epoch().count(), step, &moved))
    return by.count() > 0 ? Clock::time_point::max() : Clock::time_point::min();
  return Clock::time_point(Clock::duration(moved));
}

}  // namespace engine
