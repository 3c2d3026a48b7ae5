/*
 * Pins down how a probability in percent becomes the text a player reads: first the rounding
 * helper, then the shortest-number formatter, then the finished "0.024%" or "1/4096". The last
 * step asks a Mode for its odds, so FixedOdds supplies a chosen percentage and lets a test switch
 * the odds off.
 */
#include "hunt/OddsText.h"

#include <gtest/gtest.h>

#include "hunt/Mode.h"

namespace {

using glint::FormatShortNumber;
using glint::OddsText;
using glint::RoundHalfToEven;

// A method with fixed odds, so each case shows one step of the text.
class FixedOdds : public glint::Mode {
 public:
  FixedOdds(float percent, bool hasOdds)
      : glint::Mode(glint::ModeSettings{"Fixed", hasOdds}), percent_(percent) {}
  // Tripling with the charm shows that the flag reaches the mode: a third of 0.07326008 comes back
  // as 0.07326008 and reads "1/1365".
  float Probability(bool shinyCharm, int) const override {
    return shinyCharm ? percent_ * 3.0f : percent_;
  }

 private:
  float percent_;
};

TEST(OddsTextTest, RoundsTiesToTheEvenNeighbour) {
  // Halves such as 2.5 and 4095.5 are exact in a float, so they are true ties, while 2.4999 and
  // 2.5001 go to the nearer side.
  const struct {
    float value;
    float rounded;
  } cases[] = {{2.5f, 2.0f},    {3.5f, 4.0f},         {-2.5f, -2.0f},    {2.4999f, 2.0f},
               {2.5001f, 3.0f}, {24.4140625f, 24.0f}, {4095.5f, 4096.0f}};
  for (const auto& testCase : cases)
    EXPECT_EQ(RoundHalfToEven(testCase.value), testCase.rounded) << testCase.value;
}

TEST(OddsTextTest, WritesTheShortestFormWithAtMostSevenDigits) {
  // The zero before the separator does not count as a digit: a third keeps seven threes, and
  // 12345.678 is cut to 12345.68.
  const struct {
    float value;
    const char* separator;
    const char* text;
  } cases[] = {
      {0.024f, ".", "0.024"},
      {0.42f, ".", "0.42"},
      {4096.0f, ".", "4096"},
      {0.5f, ".", "0.5"},
      {1.0f, ".", "1"},
      {0.0f, ".", "0"},
      {0.1f, ".", "0.1"},
      {1.0f / 3.0f, ".", "0.3333333"},
      {1234567.0f, ".", "1234567"},
      {12345.678f, ".", "12345.68"},
      {0.024f, ",", "0,024"},
      {99.5f, ",", "99,5"},
  };
  for (const auto& testCase : cases)
    EXPECT_EQ(FormatShortNumber(testCase.value, testCase.separator), testCase.text)
        << testCase.value;
}

TEST(OddsTextTest, ShowsThePercentageOrTheOneInN) {
  // N is 100 divided by the percentage, rounded: 100 / 0.9961069 is about 100.39 and gives
  // "1/100". The percentage view keeps at most three decimals.
  const struct {
    float percent;
    bool charm;
    const char* percentage;
    const char* odds;
  } cases[] = {
      {0.0244140625f, false, "0.024%", "1/4096"},
      {0.07326008f / 3.0f, true, "0.073%", "1/1365"},
      {0.5f, false, "0.5%", "1/200"},
      {0.9961069f, false, "0.996%", "1/100"},
      {0.0121951f, false, "0.012%", "1/8200"},
  };
  for (const auto& testCase : cases) {
    const FixedOdds mode(testCase.percent, true);
    EXPECT_EQ(OddsText(mode, testCase.charm, 0, true, "."), testCase.percentage);
    EXPECT_EQ(OddsText(mode, testCase.charm, 0, false, "."), testCase.odds);
  }
}

TEST(OddsTextTest, UsesTheDevicesDecimalSeparator) {
  const FixedOdds mode(0.0244140625f, true);
  EXPECT_EQ(OddsText(mode, false, 0, true, ","), "0,024%");
}

TEST(OddsTextTest, AMethodWithoutOddsShowsADash) {
  // The percentage here is 0.5, so the dash can only come from the setting that says the mode has
  // no odds.
  EXPECT_EQ(OddsText(FixedOdds(0.5f, false), false, 0, true, "."), "-");
  EXPECT_EQ(OddsText(FixedOdds(0.5f, false), false, 0, false, "."), "-");
  // Zero odds have no "1 in N".
  EXPECT_EQ(OddsText(FixedOdds(0.0f, true), false, 0, false, "."), "-");
}

}  // namespace
