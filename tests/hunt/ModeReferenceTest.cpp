/*
 * Recomputes shiny odds, in percent, with small free functions and compares them with what the
 * registered methods return. A table pairs a registry name with its reference function and a
 * relative tolerance. The first test selects one game per generation in a booted app, creates each
 * method from the table and walks the whole counter range with and without the charm. The second
 * test needs no app and checks the SOS method's other two bonuses, sharing EffectiveSOSCounter
 * with the odds reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "GamesFile.h"
#include "HuntApp.h"
#include "hunt/Mode.h"
#include "hunt/ModeRegistry.h"

// Every method's odds against a plain double-precision reading of its rule, for every counter
// the hunt state can hold, both charm states and every generation. A wrong branch or boundary
// shows up as a gap far beyond the rounding of single precision.
namespace {

constexpr int kLastCounter = 9999;
// Relative, not absolute: the test multiplies it by the expected figure, so small odds are held as
// tightly as large ones.
constexpr double kPlainTolerance = 1e-5;
// In single precision 1 - (1 - N/10000)^k loses digits to cancellation near small N, so the
// search figures stray up to about 7e-5 from the exact value; a step of N moves them by 1e-2.
constexpr double kSearchTolerance = 1e-4;

double Tries(bool shinyCharm) { return shinyCharm ? 3.0 : 1.0; }

// The chance that every one of the independent 1 in 4096 rolls fails. Callers subtract it from 1
// to get the chance of at least one success.
double NotShiny(double tries) { return std::pow(4095.0 / 4096.0, tries); }

double WildReference(int generation, bool shinyCharm, int) {
  // The numbers are the game identities 0 to 6, so generation 0 skips this line and the next and
  // shares the last line with 5 and 6.
  if (generation >= 1 && generation <= 3) return 100.0 / 8192;
  if (generation == 4) return shinyCharm ? 100.0 / 2731 : 100.0 / 8192;
  return shinyCharm ? 100.0 / 1365 : 100.0 / 4096;
}

double BreedingReference(int generation, bool shinyCharm, int chain) {
  return generation == 0 ? 1.0 : WildReference(generation, shinyCharm, chain);
}

double MasudaReference(int generation, bool shinyCharm, int) {
  if (generation <= 2) return 100.0 / 8192;
  if (generation == 3) return 100.0 / 1638;
  if (generation == 4) return shinyCharm ? 100.0 / 1024 : 100.0 / 1365;
  return shinyCharm ? 100.0 / 527 : 100.0 / 683;
}

double ResetReference(int, bool shinyCharm, int) {
  return shinyCharm ? 100.0 / 1365 : 100.0 / 4096;
}

double HordeReference(int, bool shinyCharm, int) { return shinyCharm ? 100.0 / 273 : 100.0 / 819; }

double SafariReference(int, bool, int) { return 100.0 / 512; }

double SwapReference(int, bool, int) { return 100.0 / 4096; }

double WormholeReference(int, bool, int) { return 1.0; }

double FishingReference(int, bool shinyCharm, int chain) {
  // The chain adds two rolls per step up to 20, so from there on it is 2 * 20 + 1 = 41 rolls, or
  // 43 with the charm.
  return 100.0 * (1.0 - NotShiny(2.0 * std::min(chain, 20) + Tries(shinyCharm)));
}

double RadarReference(int, bool shinyCharm, int chain) {
  // The cap at 40 keeps the divisor at 200 or more: 8200 - 200 * 40 = 200, which gives 0.5
  // percent, or 1.5 with the charm. Without it the divisor would reach 0 at 41.
  return 100.0 * Tries(shinyCharm) / (8200.0 - 200.0 * std::min(chain, 40));
}

double ChainReference(int, bool shinyCharm, int chain) {
  // Upper bounds are inclusive: 10 still gives 4096 and 11 already gives 1024.
  const double oneIn = chain <= 10 ? 4096 : chain <= 20 ? 1024 : chain <= 30 ? 512 : 341;
  return 100.0 * Tries(shinyCharm) / oneIn;
}

// The counter in its cycle of 256, each cycle starting one step further in.
int EffectiveSOSCounter(int chain) { return chain % 256 + chain / 256; }

double SOSReference(int, bool shinyCharm, int chain) {
  const int effective = EffectiveSOSCounter(chain);
  // The upper bound matters because the effective counter can pass 255: 511 gives 255 + 1 = 256
  // and loses the boost, while 325 gives 69 + 1 = 70 and has it.
  const bool boosted = effective >= 70 && effective <= 255;
  const double inOf4096 = boosted ? (shinyCharm ? 6.0 : 4.0) : Tries(shinyCharm);
  return 100.0 * inOf4096 / 4096.0;
}

double DexnavReference(int, bool shinyCharm, int chain) {
  // The pieces meet at their borders: 100 gives 600 and 101 gives 602, then 200 gives 800 and 201
  // gives 801.
  const int points = chain <= 100 ? 6 * chain : chain <= 200 ? 400 + 2 * chain : 600 + chain;
  // Integer division rounded up, so a counter of 1 has 6 points and level 1, while 0 stays at
  // level 0.
  const int level = (points + 99) / 100;
  const double levelMiss = 1.0 - level / 10000.0;
  const double tries = Tries(shinyCharm);
  const double boosted = 1.0 - std::pow(levelMiss, tries + 4.0) * NotShiny(tries);
  const double plain = 1.0 - std::pow(levelMiss, tries) * NotShiny(tries);
  // A weighted mean: 4 percent of encounters get four extra level rolls, the other 96 percent do
  // not.
  return 100.0 * (0.04 * boosted + 0.96 * plain);
}

struct ReferenceCase {
  const char* method;
  std::function<double(int, bool, int)> reference;
  double tolerance;
};

const ReferenceCase kCases[] = {
    {"Wild", WildReference, kPlainTolerance},
    {"ResetMode", ResetReference, kPlainTolerance},
    {"MasudaMode", MasudaReference, kPlainTolerance},
    {"Breeding", BreedingReference, kPlainTolerance},
    {"FishingMode", FishingReference, kPlainTolerance},
    {"RadarMode", RadarReference, kPlainTolerance},
    {"HordeMode", HordeReference, kPlainTolerance},
    {"SOSMode", SOSReference, kPlainTolerance},
    {"DexnavMode", DexnavReference, kSearchTolerance},
    {"SafaryMode", SafariReference, kPlainTolerance},
    {"Wormholes", WormholeReference, kPlainTolerance},
    {"SwapMode", SwapReference, kPlainTolerance},
    {"ChainMode", ChainReference, kPlainTolerance},
};

TEST(ModeReferenceTest, OddsAgreeWithAPlainReadingOfEachRule) {
  glint::test::HuntApp app(glint::test::OneGamePerGeneration());
  for (int generation = 0; generation <= 6; ++generation) {
    app.Select(generation);
    for (const ReferenceCase& row : kCases) {
      // Probability takes no generation, so the game selected above is the only way the generation
      // reaches the method.
      const std::unique_ptr<glint::Mode> mode = glint::CreateMode(row.method, {.name = row.method});
      ASSERT_NE(mode, nullptr) << row.method;
      // One message per method and generation: the first counter that strays.
      for (bool shinyCharm : {false, true}) {
        for (int chain = 0; chain <= kLastCounter; ++chain) {
          const double expected = row.reference(generation, shinyCharm, chain);
          const double actual = mode->Probability(shinyCharm, chain);
          if (std::abs(actual - expected) > row.tolerance * expected) {
            ADD_FAILURE() << row.method << " in generation " << generation << " at " << chain
                          << (shinyCharm ? " with" : " without") << " the charm: " << actual
                          << " against " << expected;
            // Leaves only the counter loop, so the other charm state is still checked.
            break;
          }
        }
      }
    }
  }
}

TEST(ModeReferenceTest, SOSBonusesFollowTheEffectiveCounter) {
  const std::unique_ptr<glint::Mode> sos = glint::CreateMode("SOSMode", {.name = "SOS"});
  for (int chain = 0; chain <= kLastCounter; ++chain) {
    const int effective = EffectiveSOSCounter(chain);
    // Past 255 both bonuses drop to zero until the next cycle starts, as at 511, whose effective
    // counter is 256.
    const bool inCycle = effective <= 255;
    const int ivs = !inCycle || effective < 4 ? 0
                    : effective < 10          ? 1
                    : effective < 20          ? 2
                    : effective < 30          ? 3
                                              : 4;
    const int hiddenAbility = !inCycle || effective < 10 ? 0
                              : effective < 20           ? 5
                              : effective < 30           ? 10
                                                         : 15;
    ASSERT_EQ(sos->IVs(chain), ivs) << chain;
    ASSERT_EQ(sos->HA(chain), hiddenAbility) << chain;
  }
}

}  // namespace
