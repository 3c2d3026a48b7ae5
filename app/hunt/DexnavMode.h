#pragma once

#include "hunt/Mode.h"

namespace glint {

// The DexNav: search points from the chain raise the odds of a shiny in two tiers.
class DexnavMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
};

}  // namespace glint
