#pragma once

#include "hunt/Mode.h"

namespace glint {

// The radar: the odds rise with the chain up to 40.
class RadarMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
};

}  // namespace glint
