#pragma once

#include "hunt/Mode.h"

namespace glint {

// Hordes of five: five tries per encounter.
class HordeMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
};

}  // namespace glint
