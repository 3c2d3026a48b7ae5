/*
 * Checks the wording of a chance as a percentage and of the encounters left, filled into a
 * sentence pattern.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "hunt/ChanceText.h"

namespace {

struct PercentCase {
  double chance;
  const char* separator;
  const char* expected;
};

TEST(ChanceTextTest, APercentageWithOneDecimalInTheDevicesWriting) {
  // 0.38671 is rounded up to 38.7%, but 0.9996, which would round to 100.0%, stays at 99,9%: the
  // full figure is kept for a chance of exactly 1.
  const PercentCase cases[] = {
      {0.0, ".", "0.0%"},      {0.123, ".", "12.3%"},   {0.123, ",", "12,3%"},
      {0.38671, ".", "38.7%"}, {0.99999, ".", "99.9%"}, {0.9996, ",", "99,9%"},
      {1.0, ".", "100.0%"},
  };
  for (const PercentCase& c : cases)
    EXPECT_EQ(glint::ChanceText(c.chance, c.separator), c.expected) << c.chance;
}

TEST(ChanceTextTest, TheSentenceGetsBothCountsAndNeverForAShareOutOfReach) {
  EXPECT_EQ(glint::EncountersLeftText("50% in *half* more · 90% in *most*", 2839, 9431),
            "50% in 2839 more · 90% in 9431");
  EXPECT_EQ(glint::EncountersLeftText("*most*/*half*", std::nullopt, std::int64_t{0}), "0/\u221E");
}

}  // namespace
