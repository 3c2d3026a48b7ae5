#include "hunt/RadarMode.h"

#include <algorithm>

#include "hunt/ShinyOdds.h"

namespace glint {

namespace {
constexpr int kLongestChain = 40;
// One in 8200 at the start of a chain, 200 fewer per step.
constexpr float kStartingOneIn = 8200.0f;
constexpr float kStepPerChain = -200.0f;
constexpr float kRadarScale = 65535.0f;
}  // namespace

float RadarMode::Probability(bool shinyCharm, int chain) const {
  const int steps = std::min(chain, kLongestChain);
  const float oneIn = kStartingOneIn + static_cast<float>(steps) * kStepPerChain;
  // Two divisions round differently from one; the shown odds depend on this order.
  const float chance = (kRadarScale / oneIn) / kRadarScale;
  return static_cast<float>(odds::CharmFactor(shinyCharm)) * chance * 100.0f;
}

}  // namespace glint
