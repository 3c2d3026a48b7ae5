#include "hunt/FishingMode.h"

#include <algorithm>
#include <cmath>

#include "hunt/ShinyOdds.h"

namespace glint {

namespace {
// Hooks past this chain add no more tries.
constexpr int kLongestChain = 20;
constexpr int kTriesPerHook = 2;
}  // namespace

float FishingMode::Probability(bool shinyCharm, int chain) const {
  const int hooks = std::min(chain, kLongestChain);
  // Each try is an independent plain encounter.
  const float tries = static_cast<float>(kTriesPerHook * hooks + odds::CharmFactor(shinyCharm));
  return (1.0f - std::pow(odds::kNotShinyFraction, tries)) * 100.0f;
}

}  // namespace glint
