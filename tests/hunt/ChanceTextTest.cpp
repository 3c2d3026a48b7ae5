/*
 * Checks the wording of chances: ChanceText writes a fraction as a percentage, and ChanceGoalText
 * fills the *share* and *count* marks of a translated sentence.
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
  // 0.38671 rounds up to 38.7%, but 0.9996 would round to 100.0 and still shows 99.9: short of
  // certainty the text must not claim 100%.
  const PercentCase cases[] = {
      {0.0, ".", "0.0%"},      {0.123, ".", "12.3%"},   {0.123, ",", "12,3%"},
      {0.38671, ".", "38.7%"}, {0.99999, ".", "99.9%"}, {0.9996, ",", "99,9%"},
      {1.0, ".", "100.0%"},
  };
  for (const PercentCase& c : cases)
    EXPECT_EQ(glint::ChanceText(c.chance, c.separator), c.expected) << c.chance;
}

TEST(ChanceTextTest, AGoalGetsItsShareAndItsCountAndNeverForAShareOutOfReach) {
  const struct {
    const char* sentence;
    int share;
    // No count means the share is never reached, which is written as the infinity sign; 0 is an
    // ordinary count.
    std::optional<std::int64_t> count;
    const char* expected;
  } cases[] = {
      {"*share*% at *count* in all", 50, 2839, "50% at 2839 in all"},
      {"another *share*% in *count* more", 90, 1572, "another 90% in 1572 more"},
      {"*share* % à *count* au total", 50, std::nullopt, "50 % à \u221E au total"},
      {"*count*/*share*", 90, 0, "0/90"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(glint::ChanceGoalText(c.sentence, c.share, c.count), c.expected) << c.sentence;
}

}  // namespace
