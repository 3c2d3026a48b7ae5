#include "hunt/Breeding.h"

#include "hunt/SelectedGeneration.h"
#include "hunt/ShinyOdds.h"
#include "hunt/Wild.h"

namespace glint {

float Breeding::Probability(bool shinyCharm, int /*chain*/) const {
  return ProbabilityFor(SelectedGeneration(), shinyCharm);
}

float Breeding::ProbabilityFor(Gen generation, bool shinyCharm) {
  // Past generation I an egg hatches shiny at the odds of a wild encounter.
  if (generation == Gen::I) return odds::kCertain;
  return Wild::ProbabilityFor(generation, shinyCharm);
}

}  // namespace glint
