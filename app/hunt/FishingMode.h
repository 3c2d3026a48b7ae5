#pragma once

#include "hunt/Mode.h"

namespace glint {

// Chain fishing: two more tries per consecutive hook, up to a chain of 20.
class FishingMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
};

}  // namespace glint
