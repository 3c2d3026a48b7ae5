#include "hunt/ChainMode.h"

#include "hunt/ShinyOdds.h"

namespace glint {

namespace {
// The chance of one encounter as a fraction, by chain length.
float BaseChance(int chain) {
  if (chain < 11) return 0.000244140625f;
  if (chain <= 20) return 0.0009765625f;
  if (chain <= 30) return 0.001953125f;
  return 0.0029325513f;
}
}  // namespace

float ChainMode::Probability(bool shinyCharm, int chain) const {
  return static_cast<float>(odds::CharmFactor(shinyCharm)) * BaseChance(chain) * 100.0f;
}

int ChainMode::IVs(int chain) const {
  if (chain < 0) return 0;
  if (chain <= 5) return 2;
  if (chain <= 10) return 3;
  if (chain <= 20) return 4;
  if (chain <= 30) return 5;
  return 6;
}

}  // namespace glint
