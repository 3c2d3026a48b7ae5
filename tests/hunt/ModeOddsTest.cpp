/*
 * Pins down the odds that each hunting method reports, with and without the charm, together with
 * the chain, IV and hidden ability figures that some methods derive from the counter. Methods are
 * made by class name through the registry or built directly. Those that depend on the generation
 * take it from the selected game, so their test needs a running HuntApp and a Select call before
 * the odds are read. Expected odds are percentages and are mostly compared bit for bit, so a
 * change in the order of the arithmetic can fail a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GamesFile.h"
#include "HuntApp.h"
#include "hunt/Breeding.h"
#include "hunt/ChainMode.h"
#include "hunt/MasudaMode.h"
#include "hunt/Mode.h"
#include "hunt/ModeRegistry.h"
#include "hunt/RadarMode.h"
#include "hunt/SOSMode.h"
#include "hunt/SwapMode.h"
#include "hunt/Wild.h"

namespace {

using glint::Gen;

// The single-precision value nearest to a quotient, and the one just above it.
float Nearest(double quotient) { return static_cast<float>(quotient); }
float OneUnitAbove(double quotient) { return std::nextafter(Nearest(quotient), 1.0f); }

// The class name doubles as the display name, and a name unknown to the registry fails the calling
// test.
std::unique_ptr<glint::Mode> Make(const char* className) {
  std::unique_ptr<glint::Mode> mode = glint::CreateMode(className, {.name = className});
  EXPECT_NE(mode, nullptr) << className;
  return mode;
}

struct GenerationCase {
  const char* method;
  Gen generation;
  float withoutCharm;
  float withCharm;
};

// The figures are percentages: 0.0244140625 is 100/4096 and 0.01220703125 is 100/8192. Both are
// exact in a float, as is 0.09765625, or 100/1024. The other quotients are not, so they are
// written as the nearest float or, where the method's own arithmetic lands one step higher, as the
// one above.
const GenerationCase kGenerationCases[] = {
    {"Wild", Gen::I, 0.0244140625f, Nearest(100.0 / 1365)},
    {"Wild", Gen::II, 0.01220703125f, 0.01220703125f},
    {"Wild", Gen::III, 0.01220703125f, 0.01220703125f},
    {"Wild", Gen::IV, 0.01220703125f, 0.01220703125f},
    {"Wild", Gen::V, 0.01220703125f, Nearest(100.0 / 2731)},
    {"Wild", Gen::VI, 0.0244140625f, Nearest(100.0 / 1365)},
    {"Wild", Gen::VII, 0.0244140625f, Nearest(100.0 / 1365)},
    {"Breeding", Gen::I, 1.0f, 1.0f},
    {"Breeding", Gen::II, 0.01220703125f, 0.01220703125f},
    {"Breeding", Gen::III, 0.01220703125f, 0.01220703125f},
    {"Breeding", Gen::IV, 0.01220703125f, 0.01220703125f},
    {"Breeding", Gen::V, 0.01220703125f, Nearest(100.0 / 2731)},
    {"Breeding", Gen::VI, 0.0244140625f, Nearest(100.0 / 1365)},
    {"Breeding", Gen::VII, 0.0244140625f, Nearest(100.0 / 1365)},
    {"MasudaMode", Gen::I, 0.01220703125f, 0.01220703125f},
    {"MasudaMode", Gen::II, 0.01220703125f, 0.01220703125f},
    {"MasudaMode", Gen::III, 0.01220703125f, 0.01220703125f},
    {"MasudaMode", Gen::IV, OneUnitAbove(100.0 / 1638), OneUnitAbove(100.0 / 1638)},
    {"MasudaMode", Gen::V, Nearest(100.0 / 1365), 0.09765625f},
    {"MasudaMode", Gen::VI, Nearest(100.0 / 683), Nearest(100.0 / 527)},
    {"MasudaMode", Gen::VII, Nearest(100.0 / 683), Nearest(100.0 / 527)},
};

// The generation-dependent methods read the game selected in the hunt state.
TEST(GenerationOddsTest, FollowTheSelectedGame) {
  glint::test::HuntApp app(glint::test::OneGamePerGeneration());
  for (const GenerationCase& row : kGenerationCases) {
    SCOPED_TRACE(std::string(row.method) + " in generation " +
                 std::to_string(static_cast<int>(row.generation)));
    // The app holds one game per generation, so the generation's number also picks the game. The
    // selection must come before the odds are read.
    app.Select(static_cast<int>(row.generation));
    const std::unique_ptr<glint::Mode> mode = Make(row.method);
    // The counter must make no difference to these methods, so widely spaced values expect the
    // same figure.
    for (int chain : {0, 31, 9999}) {
      EXPECT_EQ(mode->Probability(false, chain), row.withoutCharm);
      EXPECT_EQ(mode->Probability(true, chain), row.withCharm);
    }
  }
}

TEST(GenerationOddsTest, AnUnknownGenerationGetsTheNewestOdds) {
  // Both values expect the same figures as the Gen::VII rows above.
  for (Gen unknown : {static_cast<Gen>(7), static_cast<Gen>(-1)}) {
    EXPECT_EQ(glint::Wild::ProbabilityFor(unknown, false), 0.0244140625f);
    EXPECT_EQ(glint::Wild::ProbabilityFor(unknown, true), Nearest(100.0 / 1365));
    EXPECT_EQ(glint::Breeding::ProbabilityFor(unknown, false), 0.0244140625f);
    EXPECT_EQ(glint::Breeding::ProbabilityFor(unknown, true), Nearest(100.0 / 1365));
    EXPECT_EQ(glint::MasudaMode::ProbabilityFor(unknown, false), Nearest(100.0 / 683));
    EXPECT_EQ(glint::MasudaMode::ProbabilityFor(unknown, true), Nearest(100.0 / 527));
  }
}

TEST(GenerationOddsTest, WithNoHuntRunningTheGenerationIsUnknown) {
  // No app is created here, so no game is selected. The two calls tell the fallback apart from
  // Gen::I, which would give 0.01220703125 and 1.0 instead.
  EXPECT_EQ(glint::MasudaMode().Probability(false, 0), Nearest(100.0 / 683));
  EXPECT_EQ(glint::Breeding().Probability(true, 0), Nearest(100.0 / 1365));
}

struct FixedCase {
  const char* method;
  float withoutCharm;
  float withCharm;
};

TEST(FixedOddsTest, IgnoreTheCounter) {
  const FixedCase cases[] = {
      {"ResetMode", 0.0244140625f, Nearest(100.0 / 1365)},
      {"HordeMode", OneUnitAbove(100.0 / 819), Nearest(100.0 / 273)},
      {"SafaryMode", 0.1953125f, 0.1953125f},
      {"SwapMode", 0.0244140625f, 0.0244140625f},
      {"Wormholes", 1.0f, 1.0f},
  };
  for (const FixedCase& row : cases) {
    SCOPED_TRACE(row.method);
    const std::unique_ptr<glint::Mode> mode = Make(row.method);
    for (int chain : {0, 1, 70, 9999}) {
      EXPECT_EQ(mode->Probability(false, chain), row.withoutCharm);
      EXPECT_EQ(mode->Probability(true, chain), row.withCharm);
    }
  }
}

// A figure as the description prints it: exact, or rounded to the digits shown.
struct Figure {
  // Kept as text because the number of digits after the dot sets the precision of the comparison.
  const char* text;
  bool exact;
};
Figure Exact(const char* text) { return {text, true}; }
Figure Rounded(const char* text) { return {text, false}; }

// An exact figure must equal the parsed float bit for bit. A rounded one is compared as text,
// after the actual value has been printed with as many decimals as the expected text has.
void ExpectFigure(float actual, Figure expected) {
  if (expected.exact) {
    EXPECT_EQ(actual, std::stof(expected.text));
    return;
  }
  const std::string text(expected.text);
  // For "0.0732243" this is 9 - 1 - 1 = 7 decimals. A rounded figure therefore needs a dot in its
  // text.
  const int decimals = static_cast<int>(text.size() - text.find('.') - 1);
  char shown[32];
  std::snprintf(shown, sizeof shown, "%.*f", decimals, actual);
  EXPECT_EQ(shown, text);
}

struct SampleCase {
  const char* method;
  int chain;
  Figure withoutCharm;
  Figure withCharm;
};

TEST(CounterOddsTest, MatchThePublishedSamples) {
  // The counters sit around the points where the odds change. DexnavMode gives the same at 1 and
  // 16 and moves on at 17, FishingMode stays level from 20 and RadarMode from 40. ChainMode goes
  // from 10 to 11 with a fourfold rise, 0.0244140625 to 0.09765625, and the charm triples each of
  // its figures.
  const SampleCase cases[] = {
      {"DexnavMode", 0, Exact("0.0244140625"), Rounded("0.0732243")},
      {"DexnavMode", 1, Rounded("0.0360127"), Rounded("0.1047997")},
      {"DexnavMode", 16, Rounded("0.0360127"), Rounded("0.1047997")},
      {"DexnavMode", 17, Rounded("0.0476037"), Rounded("0.1363549")},
      {"DexnavMode", 200, Rounded("0.1171675"), Rounded("0.3256069")},
      {"DexnavMode", 9999, Rounded("1.2492646"), Rounded("3.3788755")},
      {"FishingMode", 0, Exact("0.0244140625"), Rounded("0.0732243")},
      {"FishingMode", 20, Rounded("0.9961069"), Rounded("1.0444403")},
      {"FishingMode", 21, Rounded("0.9961069"), Rounded("1.0444403")},
      {"FishingMode", 9999, Rounded("0.9961069"), Rounded("1.0444403")},
      {"RadarMode", 0, Rounded("0.0121951"), Rounded("0.0365854")},
      {"RadarMode", 40, Exact("0.5"), Exact("1.5")},
      {"RadarMode", 41, Exact("0.5"), Exact("1.5")},
      {"RadarMode", 9999, Exact("0.5"), Exact("1.5")},
      {"ChainMode", 10, Exact("0.0244140625"), Exact("0.0732421875")},
      {"ChainMode", 11, Exact("0.09765625"), Exact("0.29296875")},
      {"ChainMode", 21, Exact("0.1953125"), Exact("0.5859375")},
  };
  for (const SampleCase& row : cases) {
    SCOPED_TRACE(std::string(row.method) + " at " + std::to_string(row.chain));
    const std::unique_ptr<glint::Mode> mode = Make(row.method);
    ExpectFigure(mode->Probability(false, row.chain), row.withoutCharm);
    ExpectFigure(mode->Probability(true, row.chain), row.withCharm);
  }
}

TEST(CounterOddsTest, TheRadarDividesTwice) {
  // At 16 steps one division would give exactly the nearest value of 0.02.
  EXPECT_EQ(glint::RadarMode().Probability(false, 16), std::nextafter(0.02f, 1.0f));
}

TEST(CounterOddsTest, LongChainsTripleWithTheCharm) {
  const glint::ChainMode chains;
  ExpectFigure(chains.Probability(false, 31), Rounded("0.2932551"));
  // The tripled value may be rounded differently on each side, so this check allows a few float
  // steps where the others ask for equality.
  EXPECT_FLOAT_EQ(chains.Probability(true, 31), 3.0f * chains.Probability(false, 31));
}

TEST(SOSModeTest, OddsRiseInsideEachCycle) {
  struct Case {
    int chain;
    bool boosted;
  };
  // The rows fit a counter that drops by 255 once it passes 255: 256 acts as 1 and is plain, 325
  // acts as 70 and is boosted, 511 acts as 1 again and 580 as 70. A plain remainder by 256 would
  // make 325 act as 69 and fail.
  const Case cases[] = {{69, false}, {70, true},   {255, true}, {256, false},
                        {325, true}, {511, false}, {580, true}, {0, false}};
  const glint::SOSMode sos;
  for (const Case& row : cases) {
    SCOPED_TRACE(row.chain);
    EXPECT_EQ(sos.Probability(false, row.chain), row.boosted ? 0.09765625f : 0.0244140625f);
    // The charm triples the plain odds but raises the boosted ones by half only, from 0.09765625
    // to 0.146484375.
    EXPECT_EQ(sos.Probability(true, row.chain), row.boosted ? 0.146484375f : 0.0732421875f);
  }
}

// One value for a whole run of counters, with both ends included.
struct Band {
  int from;
  int to;
  int value;
};

TEST(SOSModeTest, IVsAndHiddenAbilityFollowTheCycle) {
  const glint::SOSMode sos;
  // The second cycle follows the same steps shifted by 255: the value 5 begins at 10 and again at
  // 265, which acts as 10.
  const Band hiddenAbility[] = {{0, 9, 0},     {10, 19, 5},   {20, 29, 10}, {30, 255, 15},
                                {256, 264, 0}, {265, 274, 5}, {511, 511, 0}};
  for (const Band& band : hiddenAbility)
    for (int chain = band.from; chain <= band.to; ++chain)
      EXPECT_EQ(sos.HA(chain), band.value) << chain;
  // The same shift holds here: the first IV comes at 4 and again at 259.
  const Band ivs[] = {{0, 3, 0},    {4, 9, 1},     {10, 19, 2},   {20, 29, 3},
                      {30, 255, 4}, {256, 258, 0}, {259, 264, 1}, {511, 511, 0}};
  for (const Band& band : ivs)
    for (int chain = band.from; chain <= band.to; ++chain)
      EXPECT_EQ(sos.IVs(chain), band.value) << chain;
}

TEST(ChainModeTest, IVsRiseWithTheChain) {
  // A chain of 0 already gives 2, while a negative counter gives 0 instead of falling into the
  // lowest band.
  const Band bands[] = {{-3, -1, 0}, {0, 5, 2},   {6, 10, 3},
                        {11, 20, 4}, {21, 30, 5}, {31, 9999, 6}};
  const glint::ChainMode chains;
  for (const Band& band : bands)
    for (int chain = band.from; chain <= band.to; ++chain)
      EXPECT_EQ(chains.IVs(chain), band.value) << chain;
}

TEST(SwapModeTest, CounterWrapsPastThirty) {
  const glint::SwapMode swaps;
  // 30 is the last value kept, and anything above goes to 0. This is a reset and not a remainder:
  // 9999 modulo 31 would be 17.
  const int counters[][2] = {{0, 0}, {29, 29}, {30, 30}, {31, 0}, {9999, 0}};
  for (const auto& [chain, stored] : counters) EXPECT_EQ(swaps.Chain(chain), stored) << chain;
}

TEST(ModeTest, TheBaseMethodHasNothingToShow) {
  // The base class can be created on its own, and its answers are zeros whatever the counter.
  const glint::Mode base;
  EXPECT_EQ(base.Probability(true, 100), 0.0f);
  EXPECT_EQ(base.Chain(17), 0);
  EXPECT_EQ(base.IVs(40), 0);
  EXPECT_EQ(base.HA(40), 0);
}

TEST(ModeRegistryTest, UnknownClassNamesMakeNoMethod) {
  // Class names are matched with their case, so "wild" does not find Wild, and the result is a
  // null pointer, not an exception.
  EXPECT_EQ(glint::CreateMode("wild", {.name = "Wild"}), nullptr);
  EXPECT_EQ(glint::CreateMode("", {.name = "Wild"}), nullptr);
}

}  // namespace
