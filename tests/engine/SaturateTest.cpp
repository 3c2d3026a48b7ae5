/*
 * Checks that moving a clock time by a step stops at the earliest or latest time the clock can
 * hold instead of overflowing.
 */
#include "engine/Saturate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Clock = std::chrono::system_clock;
using std::chrono::hours;
using std::chrono::microseconds;
using std::chrono::seconds;

TEST(SaturateTest, AClockMovedPastAnEndOfItsRangeStaysAtThatEnd) {
  const Clock::time_point epoch{};
  struct Case {
    const char* what;
    Clock::time_point from;
    // The step has its own unit, so on a clock with finer ticks its largest values cannot even be
    // converted to the clock's duration.
    microseconds by;
    Clock::time_point moved;
  };
  // For example, 2 s added to one second before the end gives the end itself. The last case shows
  // that the end does not stick: an hour back from it is an ordinary time.
  for (const Case& c : {
           Case{"within the range", epoch, seconds(90), epoch + seconds(90)},
           Case{"one second before the end", Clock::time_point::max() - seconds(1), seconds(2),
                Clock::time_point::max()},
           Case{"back past the start", Clock::time_point::min() + seconds(1), -seconds(2),
                Clock::time_point::min()},
           Case{"a step the clock cannot count", epoch, microseconds::max(),
                Clock::time_point::max()},
           Case{"a step back the clock cannot count", epoch, microseconds::min(),
                Clock::time_point::min()},
           Case{"at the end, moved back", Clock::time_point::max(), -hours(1),
                Clock::time_point::max() - hours(1)},
       }) {
    EXPECT_EQ(engine::SaturatedAdvance(c.from, c.by), c.moved) << c.what;
  }
}

}  // namespace
