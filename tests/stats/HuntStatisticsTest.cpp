/*
 * Pins down the arithmetic behind the hunt statistics: hourly rates and their text, the chance of
 * having met a shiny by now, and totals overall, per game and per method. Where there is nothing
 * to compute from, such as no elapsed time or an unknown game, the rate and chance functions must
 * return an empty optional rather than a number. Cases that depend on a game's generation or on
 * names look them up in the shipped games.
 */
#include "stats/HuntStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "hunt/Mode.h"
#include "hunt/Wild.h"

#include "ShippedGames.h"

namespace glint {
namespace {

using SavedChain = ChainManager::UserData::ChainData;

TEST(HuntStatisticsTest, EncountersPerHourNeedSomeTime) {
  EXPECT_EQ(EncountersPerHour(120, 3600), 120.0);
  EXPECT_EQ(EncountersPerHour(1, 1), 3600.0);
  // 45 encounters in 5400 seconds, an hour and a half, make 45 * 3600 / 5400 = 30 an hour.
  EXPECT_EQ(EncountersPerHour(45, 5400), 30.0);
  // 8589934588 seconds do not fit in 32 bits, so the duration has to be carried in a wider type.
  EXPECT_EQ(EncountersPerHour(9999, 2147483647LL * 4), 9999.0 * 3600.0 / (2147483647.0 * 4));
  EXPECT_FALSE(EncountersPerHour(10, 0));
  EXPECT_FALSE(EncountersPerHour(10, -60));
}

TEST(HuntStatisticsTest, AChainsRateComesFromItsShownDuration) {
  EXPECT_EQ(ChainEncountersPerHour({.ch = 50, .t = "00:30:00"}), 100.0);
  // The part before the dot is days: 48 over 24 hours is 2 an hour.
  EXPECT_EQ(ChainEncountersPerHour({.ch = 48, .t = "1.00:00:00"}), 2.0);
  EXPECT_FALSE(ChainEncountersPerHour({.ch = 50, .t = "00:00:00"}));
  EXPECT_FALSE(ChainEncountersPerHour({.ch = 50, .t = "half an hour"}));
}

TEST(HuntStatisticsTest, ARateHasOneDecimalInTheDevicesWriting) {
  EXPECT_EQ(RateText(12.34, "."), "12.3");
  // The double nearest to 12.35 lies slightly below it, so even rounding to the nearest tenth
  // gives 12,3.
  EXPECT_EQ(RateText(12.35, ","), "12,3");
  EXPECT_EQ(RateText(3600.0, ","), "3600,0");
  EXPECT_EQ(RateText(std::nullopt, ","), "-");
}

// 1 - (1 - p)^n: the chance of having met one shiny in n encounters at the same odds each.
double MetWithin(double odds, int encounters) { return 1.0 - std::pow(1.0 - odds, encounters); }

// At 4096 encounters the luck is about 0.63 with odds of 1/4096 but only about 0.39 with 1/8192,
// so using the wrong generation's odds fails clearly. One encounter gives the bare odds, and none
// gives 0, which is a value and not an empty result.
TEST(HuntStatisticsTest, AChainsLuckIsAtTheOddsOfItsOwnGamesGeneration) {
  struct Case {
    SavedChain chain;
    std::optional<double> luck;
  };
  // Game 1 is of generation II (1/8192 in the wild), game 5 of generation VI (1/4096).
  const Case cases[] = {
      {{.ch = 4096, .g = 5, .m = 0}, MetWithin(1.0 / 4096, 4096)},
      {{.ch = 4096, .g = 1, .m = 0}, MetWithin(1.0 / 8192, 4096)},
      {{.ch = 1, .g = 5, .m = 0}, 1.0 / 4096},
      {{.ch = 0, .g = 5, .m = 0}, 0.0},
      // A game or method no longer shipped has no odds to go by.
      {{.ch = 10, .g = 99, .m = 0}, std::nullopt},
      {{.ch = 10, .g = 0, .m = 9}, std::nullopt},
  };
  for (const Case& sample : cases) {
    const std::optional<double> luck = ChainChanceWithin(sample.chain, test::ShippedGames());
    // Stops the case on a mismatch, so that both optionals hold a value when they are dereferenced
    // below.
    ASSERT_EQ(luck.has_value(), sample.luck.has_value()) << sample.chain.g;
    if (luck) {
      EXPECT_NEAR(*luck, *sample.luck, 1e-6) << sample.chain.ch << " in " << sample.chain.g;
    }
  }
}

TEST(HuntStatisticsTest, TheHuntsLuckTakesTheCharmAndNeedsAMethodWithOdds) {
  const Wild wild(ModeSettings{.name = "Wild"});
  const Mode noOdds(ModeSettings{.name = "Plain", .modifiesPerecentage = false});
  EXPECT_NEAR(*ChanceWithin(&wild, Gen::VI, true, 1365), MetWithin(1.0 / 1365, 1365), 1e-4);
  // The charm flag is set here as well, yet the expected odds stay at 1/8192 for generation IV,
  // while generation VI above goes to 1/1365.
  EXPECT_NEAR(*ChanceWithin(&wild, Gen::IV, true, 100), MetWithin(1.0 / 8192, 100), 1e-6);
  EXPECT_FALSE(ChanceWithin(&noOdds, Gen::VI, false, 100));
  EXPECT_FALSE(ChanceWithin(nullptr, Gen::VI, false, 100));
}

TEST(HuntStatisticsTest, TotalsCountEveryChainAndTheRunningHunt) {
  const std::vector<SavedChain> chains = {{.ch = 10, .t = "01:00:00"},
                                          {.ch = 5, .t = "1.00:00:30"},
                                          // A duration of another shape adds no time.
                                          {.ch = 7, .t = "an hour"}};
  // Encounters are 10 + 5 + 7 from the chains plus 3 from the running hunt. The second duration is
  // a day and 30 seconds, 86430. The running hunt adds its encounters and its 60 seconds but does
  // not count as a chain.
  EXPECT_EQ(TotalsOf(chains, 3, 60),
            (HuntTotals{.encounters = 25, .seconds = 3600 + 86430 + 60, .chains = 3}));
  EXPECT_EQ(TotalsOf({}, 0, 0), HuntTotals{});
  // Durations past any clock stop the sum at its end.
  const std::vector<SavedChain> absurd(2000, SavedChain{.ch = 1, .t = "99999999999.00:00:00"});
  // One such duration is about 8.6e15 seconds and still fits; 2000 of them come to about 1.7e19,
  // past the long long limit of about 9.2e18, so the sum must stop there instead of overflowing.
  EXPECT_EQ(TotalsOf(absurd, 0, 0).seconds, std::numeric_limits<long long>::max());
}

TEST(HuntStatisticsTest, TotalsAddUpPerGameAndPerMethodNameMostFirst) {
  const std::vector<SavedChain> chains = {{.ch = 10, .g = 0, .m = 0},
                                          {.ch = 5, .g = 1, .m = 0},
                                          {.ch = 30, .g = 0, .m = 1},
                                          {.ch = 7, .g = 99, .m = 2},
                                          {.ch = 0, .g = 1, .m = 2}};
  // Order goes by encounters, not by chains: 7 in one chain comes before 5 in two. A game that is
  // not shipped is listed under its number, and a chain without encounters still counts as one.
  EXPECT_EQ(TotalsByGame(chains, test::ShippedGames()),
            (std::vector<ChainTotal>{{"Gen I", 40, 2}, {"99", 7, 1}, {"Gen II", 5, 2}}));
  // Methods are joined by name across games: Wild has 10 from one game and 5 from another. The
  // last two chains share a method number, but only the one from a shipped game gets the name
  // Breeding, so they stay apart.
  EXPECT_EQ(TotalsByMethod(chains, test::ShippedGames()),
            (std::vector<ChainTotal>{
                {"Soft Reset", 30, 1}, {"Wild", 15, 2}, {"2", 7, 1}, {"Breeding", 0, 1}}));
  EXPECT_TRUE(TotalsByGame({}, test::ShippedGames()).empty());
}

}  // namespace
}  // namespace glint
