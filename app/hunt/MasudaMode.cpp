/*
 * Picks breeding odds by generation and charm; Probability supplies the selected game's
 * generation, and the chain is ignored.
 */
#include "hunt/MasudaMode.h"

#include "hunt/SelectedGeneration.h"
#include "hunt/ShinyOdds.h"

namespace glint {

float MasudaMode::Probability(bool shinyCharm, int /*chain*/) const {
  return ProbabilityFor(SelectedGeneration(), shinyCharm);
}

float MasudaMode::ProbabilityFor(Gen generation, bool shinyCharm) {
  switch (generation) {
    // Up to generation IV the charm makes no difference.
    case Gen::I:
    case Gen::II:
    case Gen::III:
      return odds::kOneIn8192;
    case Gen::IV:
      return odds::kOneIn1638;
    case Gen::V:
      return shinyCharm ? odds::kOneIn1024 : odds::kOneIn1365;
    // Covers VI and VII, and would also take in a generation added later.
    default:
      return shinyCharm ? odds::kOneIn527 : odds::kOneIn683;
  }
}

}  // namespace glint
