/*
 * Gives fixed odds in percent that depend on the charm alone.
 */
#include "hunt/ResetMode.h"

#include "hunt/ShinyOdds.h"

namespace glint {

float ResetMode::Probability(bool shinyCharm, int /*chain*/) const {
  return shinyCharm ? odds::kOneIn1365 : odds::kOneIn4096;
}

}  // namespace glint
