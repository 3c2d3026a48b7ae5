#include "hunt/Wormholes.h"

#include "hunt/ShinyOdds.h"

namespace glint {

float Wormholes::Probability(bool /*shinyCharm*/, int /*chain*/) const { return odds::kCertain; }

}  // namespace glint
