#pragma once

#include "hunt/Mode.h"

namespace glint {

// Soft resets for a fixed encounter: the plain odds.
class ResetMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
};

}  // namespace glint
