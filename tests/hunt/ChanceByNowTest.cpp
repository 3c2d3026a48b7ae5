#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hunt/ChanceByNow.h"
#include "hunt/Mode.h"
#include "hunt/ModeRegistry.h"

// The running product against a sum of logarithms in extended precision, walked anew for each
// counter, for every method whose odds follow the counter.
namespace {

constexpr int kLastCounter = 9999;
// Rounding errors of about 1e-16 a step over up to 9999 factors come to roughly 1e-12 at worst.
constexpr double kTolerance = 1e-12;

struct MethodCase {
  const char* className;
  // Where the method's odds change, with the counters on both sides.
  std::vector<int> thresholds;
};

// The counters of each row rise, so CountersOf yields an ascending list.
const MethodCase kMethods[] = {
    {"FishingMode", {19, 20, 21}},
    {"RadarMode", {39, 40, 41}},
    {"SOSMode", {69, 70, 255, 256, 325, 511, 512, 580}},
    {"DexnavMode", {100, 101, 200, 201}},
    {"ChainMode", {10, 11, 20, 21, 30, 31}},
};

// Probability gives a percentage; dividing it in long double keeps the reference from taking on a
// rounding made in double.
long double Fraction(const glint::Mode& mode, bool shinyCharm, int counter) {
  return static_cast<long double>(mode.Probability(shinyCharm, counter)) / 100.0L;
}

long double ReferenceChance(const glint::Mode& mode, bool shinyCharm, int counter) {
  // The chance is one minus the product of all misses, summed here as logarithms. log1p and expm1
  // keep the digits that 1 - p would lose for a small p. The walk covers counter - 1 down to 0, so
  // counter 0 sums nothing and gives 0, and the odds at the counter itself are not yet included.
  long double logMiss = 0.0L;
  for (int walked = counter - 1; walked >= 0; --walked)
    logMiss += std::log1p(-Fraction(mode, shinyCharm, walked));
  return -std::expm1(logMiss);
}

// Encounter by encounter until the share is reached, the counter stopping at its last value.
std::int64_t ReferenceLeft(const glint::Mode& mode, bool shinyCharm, int counter, double share) {
  // The miss starts at 1 whatever the counter, so encounters already made do not shorten the
  // count. With odds of 1/4096 and a share of 0.5 the miss first falls to 0.5 or below after 2839
  // encounters. The odds must be above zero somewhere ahead, or the loop would not end.
  long double miss = 1.0L;
  std::int64_t encounters = 0;
  for (int walked = counter; miss > 1.0L - share; ++encounters)
    miss *= 1.0L - Fraction(mode, shinyCharm, std::min(walked++, kLastCounter));
  return encounters;
}

std::vector<int> CountersOf(const MethodCase& method) {
  // Counter 0 tests the empty product and counter 1 a single factor.
  std::vector<int> counters{0, 1};
  counters.insert(counters.end(), method.thresholds.begin(), method.thresholds.end());
  counters.push_back(kLastCounter);
  return counters;
}

glint::ChanceByNow ChanceFor(const glint::Mode& mode, bool shinyCharm) {
  return glint::ChanceByNow(
      [&mode, shinyCharm](int counter) {
        return static_cast<double>(mode.Probability(shinyCharm, counter)) / 100.0;
      },
      kLastCounter);
}

TEST(ChanceByNowTest, EveryCounterDependentMethodMatchesAnIndependentWalk) {
  for (const MethodCase& method : kMethods) {
    const std::unique_ptr<glint::Mode> mode =
        glint::CreateMode(method.className, {.name = method.className});
    ASSERT_NE(mode, nullptr) << method.className;
    for (const bool shinyCharm : {false, true}) {
      glint::ChanceByNow chance = ChanceFor(*mode, shinyCharm);
      for (const int counter : CountersOf(method)) {
        SCOPED_TRACE(std::string(method.className) + (shinyCharm ? " with the charm" : "") +
                     " at " + std::to_string(counter));
        EXPECT_NEAR(chance.ChanceAt(counter),
                    static_cast<double>(ReferenceChance(*mode, shinyCharm, counter)), kTolerance);
        for (const double share : {0.5, 0.9})
          EXPECT_EQ(chance.EncountersLeft(counter, share),
                    ReferenceLeft(*mode, shinyCharm, counter, share))
              << share;
      }
    }
  }
}

TEST(ChanceByNowTest, NothingIsCountedBeforeTheFirstEncounter) {
  const std::unique_ptr<glint::Mode> mode = glint::CreateMode("ResetMode", {.name = "Reset"});
  glint::ChanceByNow chance = ChanceFor(*mode, false);
  EXPECT_EQ(chance.ChanceAt(0), 0.0);
  EXPECT_DOUBLE_EQ(chance.ChanceAt(1), 1.0 / 4096);
}

// Past the counter's last value the odds stay at that value's own, so the figures go on.
TEST(ChanceByNowTest, EncountersLeftGoOnPastTheLastCounter) {
  const std::unique_ptr<glint::Mode> mode = glint::CreateMode("ResetMode", {.name = "Reset"});
  glint::ChanceByNow chance = ChanceFor(*mode, false);
  const std::int64_t half = ReferenceLeft(*mode, false, kLastCounter, 0.5);
  EXPECT_EQ(chance.EncountersLeft(kLastCounter, 0.5), half);
  // The odds are the same at each counter, so a start at 0 needs as many encounters as a start at
  // the last one.
  EXPECT_EQ(chance.EncountersLeft(0, 0.5), half);
  EXPECT_EQ(chance.EncountersLeft(kLastCounter, 0.9),
            ReferenceLeft(*mode, false, kLastCounter, 0.9));
}

// Counting past the last counter, every further encounter has the last counter's odds: the
// chance by now and the encounters for another share follow the walk that stops there.
TEST(ChanceByNowTest, TheChanceGoesOnPastTheLastCounterAtItsOdds) {
  for (const char* className : {"ResetMode", "FishingMode"}) {
    const std::unique_ptr<glint::Mode> mode = glint::CreateMode(className, {.name = className});
    glint::ChanceByNow chance = ChanceFor(*mode, false);
    const auto reference = [&mode](int counter) {
      long double logMiss = 0.0L;
      for (int walked = 0; walked < counter; ++walked)
        logMiss += std::log1p(-Fraction(*mode, false, std::min(walked, kLastCounter)));
      return static_cast<double>(-std::expm1(logMiss));
    };
    for (const int counter : {kLastCounter + 1, kLastCounter + 2, 10100, 12345}) {
      SCOPED_TRACE(std::string(className) + " at " + std::to_string(counter));
      EXPECT_NEAR(chance.ChanceAt(counter), reference(counter), 1e-9);
      for (const double share : {0.5, 0.9})
        EXPECT_EQ(chance.EncountersLeft(counter, share),
                  ReferenceLeft(*mode, false, counter, share))
            << share;
    }
  }
}

// By a count of millions the chance of having missed runs down to nothing; another share from
// there still takes as many encounters as at the last counter's odds from anywhere.
TEST(ChanceByNowTest, AnotherShareFarPastTheLastCounterStillNeedsItsEncounters) {
  const std::unique_ptr<glint::Mode> mode = glint::CreateMode("ResetMode", {.name = "Reset"});
  glint::ChanceByNow chance = ChanceFor(*mode, false);
  EXPECT_EQ(chance.ChanceAt(999'999'999), 1.0);
  EXPECT_EQ(chance.EncountersLeft(999'999'999, 0.5), 2839);
  EXPECT_EQ(chance.EncountersLeft(999'999'999, 0.9), 9431);
}

TEST(ChanceByNowTest, OddsOfZeroNeverReachAShareAndCertainOddsReachItAtOnce) {
  glint::ChanceByNow never([](int) { return 0.0; }, kLastCounter);
  EXPECT_EQ(never.ChanceAt(kLastCounter), 0.0);
  EXPECT_EQ(never.EncountersLeft(12, 0.5), std::nullopt);
  // One certain encounter fills the chance, so one is left at counter 0 and none at counter 1.
  glint::ChanceByNow certain([](int) { return 1.0; }, kLastCounter);
  EXPECT_EQ(certain.EncountersLeft(0, 0.9), 1);
  EXPECT_EQ(certain.ChanceAt(1), 1.0);
  EXPECT_EQ(certain.EncountersLeft(1, 0.9), 0);
}

}  // namespace
