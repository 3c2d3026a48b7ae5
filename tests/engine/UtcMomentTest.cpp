/*
 * Checks the one text form for an instant, a UTC date and time to the second ending in Z, in both
 * directions. At builds the expected instants from calendar parts, so they don't depend on the
 * parser under test.
 */
#include "engine/UtcMoment.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using std::chrono::system_clock;

system_clock::time_point At(int year, unsigned month, unsigned day, int hours, int minutes,
                            int seconds) {
  // A sys_days value counts from the system clock's epoch in UTC, so the machine's time zone has
  // no part in the result.
  return std::chrono::sys_days{std::chrono::year{year} / month / day} + std::chrono::hours{hours} +
         std::chrono::minutes{minutes} + std::chrono::seconds{seconds};
}

TEST(UtcMomentTest, AnInstantIsWrittenAsIsoUtcAndReadsBack) {
  struct Case {
    system_clock::time_point instant;
    const char* text;
  };
  for (const Case& c : {Case{At(2027, 1, 2, 22, 34, 5), "2027-01-02T22:34:05Z"},
                        Case{At(1999, 12, 31, 23, 59, 59), "1999-12-31T23:59:59Z"},
                        Case{At(2028, 2, 29, 0, 0, 0), "2028-02-29T00:00:00Z"}}) {
    EXPECT_EQ(engine::UtcMomentText(c.instant), c.text);
    EXPECT_EQ(engine::ParseUtcMoment(c.text), c.instant) << c.text;
  }
  // Parts of a second are dropped, not rounded up into the next second.
  EXPECT_EQ(engine::UtcMomentText(At(2027, 1, 2, 22, 34, 5) + std::chrono::milliseconds(999)),
            "2027-01-02T22:34:05Z");
}

TEST(UtcMomentTest, NoOtherTextIsAnInstant) {
  // Near misses: a 30th of February, hour 24, second 60, a letter O in the year, an offset instead
  // of Z, and trailing text.
  for (const char* text :
       {"", "1/2/27 10:34\u202FPM", "2027-01-02 22:34:05Z", "2027-01-02T22:34:05",
        "2027-01-02T22:34:05+01:00", "2027-02-30T10:00:00Z", "2027-13-01T10:00:00Z",
        "2027-01-02T24:00:00Z", "2027-01-02T22:60:00Z", "2027-01-02T22:34:60Z",
        "2O27-01-02T22:34:05Z", "2027-01-02T22:34:05Zx", "+027-01-02T22:34:05Z"})
    EXPECT_FALSE(engine::ParseUtcMoment(text)) << text;
}

}  // namespace
