/*
 * Checks the texts a chain is saved with: its duration, its filtered name and its date. Durations
 * are also parsed back, so the written and the accepted forms have to agree. The date depends on
 * the platform's culture, clock and UTC offset, which is why that test alone needs an app session.
 */
#include "chains/ChainTexts.h"

#include <gtest/gtest.h>

#include <chrono>

#include "AppSession.h"
#include "engine/Culture.h"

namespace {

// 90061 seconds are one day, one hour, one minute and one second, giving "1.01:01:01". A negative
// duration is the text of its magnitude behind a minus sign.
TEST(ChainTextsTest, TheDurationIsHoursMinutesAndSecondsLedByDaysFromOneDayOn) {
  struct Case {
    long long seconds;
    const char* text;
  };
  for (const Case& c :
       {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3725, "01:02:05"}, Case{36000, "10:00:00"},
        Case{86399, "23:59:59"}, Case{86400, "1.00:00:00"}, Case{90061, "1.01:01:01"},
        Case{2147483647, "24855.03:14:07"}, Case{-5, "-00:00:05"}, Case{-90061, "-1.01:01:01"}}) {
    EXPECT_EQ(glint::DurationText(c.seconds), c.text) << c.seconds;
  }
}

// Nine billion seconds do not fit in 32 bits, so the range has to hold on the way out and back.
TEST(ChainTextsTest, AWrittenDurationReadsBackAndNoOtherShapeDoes) {
  for (long long seconds : {0LL, 59LL, 3725LL, 86399LL, 86400LL, 90061LL, 2147483647LL, -5LL,
                            -90061LL, 9'000'000'000LL})
    EXPECT_EQ(glint::ParseDurationText(glint::DurationText(seconds)), seconds) << seconds;
  // Fields must have two digits and stay in range, with no stray characters around them. The
  // 999999999999999 days would overflow a 64-bit count of seconds and are refused instead of
  // wrapping.
  for (const char* text : {"", "1:00:00", "00:00", "00:00:60", "00:60:00", "24:00:00", "00:00:00 ",
                           "a0:00:00", ".00:00:00", "1.2.00:00:00", "--00:00:01", "00-00-00",
                           "999999999999999.00:00:00", "+00:00:01"})
    EXPECT_FALSE(glint::ParseDurationText(text).has_value()) << text;
}

// The underscore, dot, apostrophe and double quote go; spaces stay even at the ends, and
// multi-byte characters come through whole. The result may be empty.
TEST(ChainTextsTest, ANameLosesOnlyTheFourCharactersChainNamesNeverKeep) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  for (const Case& c :
       {Case{"Night run no_2.5 it's", "Night run no25 its"},
        Case{"say \"hi there\" now", "say hi there now"},
        Case{"  spaced  out  ", "  spaced  out  "},
        Case{"\u00f1and\u00fa_\u8272.\U0001F31F", "\u00f1and\u00fa\u8272\U0001F31F"},
        Case{"\"'._\"'._", ""}, Case{"", ""}}) {
    EXPECT_EQ(glint::FilterChainName(c.typed), c.kept) << c.typed;
  }
}

TEST(ChainTextsTest, TheDateIsTheCulturesShortDateASpaceAndItsShortTimeOfTheLocalClock) {
  struct Case {
    const char* locale;
    const char* text;
  };
  for (const Case& c : {Case{"en_US", "3/14/26 9:05\u202FAM"}, Case{"es_ES", "14/3/26 9:05"},
                        Case{"de_DE", "14.03.26 09:05"}, Case{"ja_JP", "2026/03/14 9:05"}}) {
    // A new session for each locale, not booted: the date needs just the platform facts set below.
    glint::test::AppSession session;
    headless::HeadlessPlatform& platform = session.platform();
    platform.deviceFacts().culture = engine::Culture::ForLocale(c.locale);
    // 08:05 UTC is 09:05 on a clock one hour ahead.
    platform.SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} +
                       std::chrono::hours{8} + std::chrono::minutes{5});
    platform.SetUtcOffset(std::chrono::minutes{60});
    EXPECT_EQ(glint::SaveDateText(), c.text) << c.locale;
  }
}

}  // namespace
