#include "hunt/DexnavMode.h"

#include <cmath>
#include <cstdint>

#include "hunt/ShinyOdds.h"

namespace glint {

namespace {
// Four percent of encounters roll four extra tries; the search level raises both shares.
constexpr float kBoostedShare = 0.04f;
constexpr float kPlainShare = 0.96f;
constexpr int kBoostedExtraTries = 4;

// Wide enough that no counter overflows on its way to points.
std::int64_t SearchPoints(int chain) {
  const std::int64_t count = chain;
  if (count <= 0) return 0;
  if (count <= 100) return 6 * count;
  if (count <= 200) return 600 + 2 * (count - 100);
  return 800 + (count - 200);
}
}  // namespace

float DexnavMode::Probability(bool shinyCharm, int chain) const {
  const float searchLevel = std::ceil(static_cast<float>(SearchPoints(chain)) * 0.01f);
  const float levelMiss = searchLevel / -10000.0f + 1.0f;
  const float tries = static_cast<float>(odds::CharmFactor(shinyCharm));
  const float boostedTries = static_cast<float>(odds::CharmFactor(shinyCharm) + kBoostedExtraTries);

  const float shinyPerTry = 1.0f - std::pow(odds::kNotShinyFraction, tries);
  const float boostedMiss = std::pow(levelMiss, boostedTries);
  const float plainMiss = std::pow(levelMiss, tries);

  // Each step rounds on its own: the figures players compare against were computed this way.
  float sum = boostedMiss * shinyPerTry;
  sum = sum * kBoostedShare;
  const float boostedLevelHit = (1.0f - boostedMiss) * kBoostedShare;
  sum = sum + boostedLevelHit;
  const float plainLevelHit = (1.0f - plainMiss) * kPlainShare;
  sum = sum + plainLevelHit;
  const float plainShiny = (plainMiss * kPlainShare) * shinyPerTry;
  sum = sum + plainShiny;
  return sum * 100.0f;
}

}  // namespace glint
