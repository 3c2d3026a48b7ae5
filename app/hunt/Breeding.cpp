#include "hunt/Breeding.h"

#include "hunt/SelectedGeneration.h"
#include "hunt/ShinyOdds.h"

namespace glint {

float Breeding::Probability(bool shinyCharm, int /*chain*/) const {
  return ProbabilityFor(SelectedGeneration(), shinyCharm);
}

float Breeding::ProbabilityFor(Gen generation, bool shinyCharm) {
  switch (generation) {
    case Gen::I:
      return odds::kCertain;
    case Gen::II:
    case Gen::III:
    case Gen::IV:
      return odds::kOneIn8192;
    case Gen::V:
      return shinyCharm ? odds::kOneIn2731 : odds::kOneIn8192;
    default:
      return shinyCharm ? odds::kOneIn1365 : odds::kOneIn4096;
  }
}

}  // namespace glint
