#pragma once

#include "hunt/Mode.h"

namespace glint {

// Swaps: the counter wraps to 0 past 30; the odds stay plain.
class SwapMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
  int Chain(int chain) const override;
};

}  // namespace glint
