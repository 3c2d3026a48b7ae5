#pragma once

#include "hunt/Mode.h"

namespace glint {

// Wormholes: a shiny is certain.
class Wormholes : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
};

}  // namespace glint
