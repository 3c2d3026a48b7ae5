#pragma once

#include "hunt/Mode.h"

namespace glint {

// Chains: the odds and the guaranteed perfect IVs rise with the chain.
class ChainMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
  int IVs(int chain) const override;
};

}  // namespace glint
