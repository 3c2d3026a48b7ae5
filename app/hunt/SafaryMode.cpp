#include "hunt/SafaryMode.h"

#include "hunt/ShinyOdds.h"

namespace glint {

float SafaryMode::Probability(bool /*shinyCharm*/, int /*chain*/) const { return odds::kOneIn512; }

}  // namespace glint
