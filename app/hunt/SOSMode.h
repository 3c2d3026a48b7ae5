#pragma once

#include "hunt/Mode.h"

namespace glint {

// SOS chaining: the odds, IVs and hidden ability rise within each cycle of the counter.
class SOSMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
  int IVs(int chain) const override;
  int HA(int chain) const override;
};

}  // namespace glint
