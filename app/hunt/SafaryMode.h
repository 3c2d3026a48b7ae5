#pragma once

#include "hunt/Mode.h"

namespace glint {

// The safari zone: fixed odds, unaffected by the charm.
class SafaryMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
};

}  // namespace glint
