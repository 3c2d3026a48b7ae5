#pragma once

#include "hunt/Gen.h"
#include "hunt/Mode.h"

namespace glint {

// Breeding parents from different regions; the odds depend on the selected game's generation.
class MasudaMode : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;
  float ProbabilityIn(Gen generation, bool shinyCharm, int /*chain*/) const override {
    return ProbabilityFor(generation, shinyCharm);
  }
  // The odds in a game of the given generation, whatever game is selected.
  static float ProbabilityFor(Gen generation, bool shinyCharm);
};

}  // namespace glint
