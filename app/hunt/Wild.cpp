#include "hunt/Wild.h"

#include "hunt/SelectedGeneration.h"
#include "hunt/ShinyOdds.h"

namespace glint {

float Wild::Probability(bool shinyCharm, int /*chain*/) const {
  return ProbabilityFor(SelectedGeneration(), shinyCharm);
}

float Wild::ProbabilityFor(Gen generation, bool shinyCharm) {
  switch (generation) {
    case Gen::II:
    case Gen::III:
    case Gen::IV:
      return odds::kOneIn8192;
    case Gen::V:
      return shinyCharm ? odds::kOneIn2731 : odds::kOneIn8192;
    default:
      // Generation I and anything unknown get the odds of the newest games.
      return shinyCharm ? odds::kOneIn1365 : odds::kOneIn4096;
  }
}

}  // namespace glint
