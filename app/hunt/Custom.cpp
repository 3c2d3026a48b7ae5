/*
 * Works out the chance from the odds and charm rolls kept with the hunt, or from default details
 * when there is no hunt state; the chain plays no part.
 */
#include "hunt/Custom.h"

#include <algorithm>
#include <cmath>

#include "hunt/ShinyManager.h"

namespace glint {

float Custom::Probability(bool shinyCharm, int /*chain*/) const {
  static const HuntDetails kFresh;
  const ShinyManager* hunt = ShinyManager::Instance();
  const HuntDetails& details = hunt != nullptr ? hunt->details() : kFresh;
  return ProbabilityFor(details.customOdds, shinyCharm ? details.customCharmRolls : 1);
}

float Custom::ProbabilityFor(int odds, int rolls) {
  const double perRoll = 1.0 / std::max(odds, 1);
  // This is 1 - (1 - p)^rolls, written so that tiny chances keep their precision: 3 rolls at 1 in
  // 4096 give about 0.0732 percent.
  const double chance = rolls <= 1 ? perRoll : -std::expm1(rolls * std::log1p(-perRoll));
  return static_cast<float>(chance * 100.0);
}

}  // namespace glint
