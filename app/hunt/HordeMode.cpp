/*
 * Gives one of two fixed odds, chosen by the charm alone; the chain plays no part.
 */
#include "hunt/HordeMode.h"

#include "hunt/ShinyOdds.h"

namespace glint {

float HordeMode::Probability(bool shinyCharm, int /*chain*/) const {
  return shinyCharm ? odds::kOneIn273 : odds::kOneIn819;
}

}  // namespace glint
