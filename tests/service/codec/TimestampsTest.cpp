/*
 * Checks the single text form of a time, UTC with three digits of milliseconds and a closing Z,
 * written by TimestampText and read back by ParseTimestamp.
 */
#include "codec/Timestamps.h"

#include <gtest/gtest.h>

namespace service {
namespace {

using namespace std::chrono;

TEST(TimestampsTest, TimesAreWrittenAndReadAsUtcToTheMillisecond) {
  // The epoch, the last millisecond of a leap day, and 7 milliseconds, which must be padded to
  // .007.
  const std::pair<Timestamp, const char*> cases[] = {
      {Timestamp(milliseconds(0)), "1970-01-01T00:00:00.000Z"},
      {Timestamp(sys_days(year(2024) / 2 / 29) + hours(23) + minutes(59) + seconds(59) +
                 milliseconds(999)),
       "2024-02-29T23:59:59.999Z"},
      {Timestamp(sys_days(year(2026) / 12 / 25) + milliseconds(7)), "2026-12-25T00:00:00.007Z"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(TimestampText(time), text);
    EXPECT_EQ(ParseTimestamp(text), time) << text;
  }
}

TEST(TimestampsTest, AnythingElseIsNotATime) {
  // Among the faults are missing milliseconds, February 30, hour 24, a space for the T, an offset
  // for the Z and a letter in the month.
  for (const char* text : {"", "2026-12-25", "2026-12-25T00:00:00Z", "2026-02-30T00:00:00.000Z",
                           "2026-12-25T24:00:00.000Z", "2026-12-25 00:00:00.000Z",
                           "2026-12-25T00:00:00.000+01", "2026-1a-25T00:00:00.000Z"}) {
    EXPECT_FALSE(ParseTimestamp(text)) << text;
  }
}

}  // namespace
}  // namespace service
