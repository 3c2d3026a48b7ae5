/*
 * Checks the figures worked out from saved chains: encounters per hour, the text of such a rate,
 * and totals by game and by method. A rate without a positive, readable duration is an empty
 * optional, which the text shows as a dash. Totals are compared as whole lists, so their order
 * counts too.
 */
#include "stats/HuntStatistics.h"

#include <gtest/gtest.h>

#include "ShippedGames.h"

namespace glint {
namespace {

using SavedChain = ChainManager::UserData::ChainData;

TEST(HuntStatisticsTest, EncountersPerHourNeedSomeTime) {
  EXPECT_EQ(EncountersPerHour(120, 3600), 120.0);
  EXPECT_EQ(EncountersPerHour(1, 1), 3600.0);
  // 5400 s are 1.5 hours, so 45 encounters make 30 an hour.
  EXPECT_EQ(EncountersPerHour(45, 5400), 30.0);
  EXPECT_EQ(EncountersPerHour(9999, 2147483647LL * 4), 9999.0 * 3600.0 / (2147483647.0 * 4));
  EXPECT_FALSE(EncountersPerHour(10, 0));
  EXPECT_FALSE(EncountersPerHour(10, -60));
}

TEST(HuntStatisticsTest, AChainsRateComesFromItsShownDuration) {
  EXPECT_EQ(ChainEncountersPerHour({.ch = 50, .t = "00:30:00"}), 100.0);
  // The part before the dot is days: 48 encounters in 24 hours.
  EXPECT_EQ(ChainEncountersPerHour({.ch = 48, .t = "1.00:00:00"}), 2.0);
  EXPECT_FALSE(ChainEncountersPerHour({.ch = 50, .t = "00:00:00"}));
  EXPECT_FALSE(ChainEncountersPerHour({.ch = 50, .t = "half an hour"}));
}

TEST(HuntStatisticsTest, ARateHasOneDecimalInTheDevicesWriting) {
  EXPECT_EQ(RateText(12.34, "."), "12.3");
  // As a double 12.35 lies slightly below that value, so it does not round up to 12,4.
  EXPECT_EQ(RateText(12.35, ","), "12,3");
  EXPECT_EQ(RateText(3600.0, ","), "3600,0");
  EXPECT_EQ(RateText(std::nullopt, ","), "-");
}

TEST(HuntStatisticsTest, TotalsAddUpPerGameAndPerMethodNameMostFirst) {
  const std::vector<SavedChain> chains = {{.ch = 10, .g = 0, .m = 0},
                                          {.ch = 5, .g = 1, .m = 0},
                                          {.ch = 30, .g = 0, .m = 1},
                                          {.ch = 7, .g = 99, .m = 2},
                                          {.ch = 0, .g = 1, .m = 2}};
  EXPECT_EQ(TotalsByGame(chains, test::ShippedGames()),
            (std::vector<ChainTotal>{{"Gen I", 40, 2}, {"99", 7, 1}, {"Gen II", 5, 2}}));
  EXPECT_EQ(TotalsByMethod(chains, test::ShippedGames()),
            (std::vector<ChainTotal>{
                {"Soft Reset", 30, 1}, {"Wild", 15, 2}, {"2", 7, 1}, {"Breeding", 0, 1}}));
  EXPECT_TRUE(TotalsByGame({}, test::ShippedGames()).empty());
}

}  // namespace
}  // namespace glint
