#pragma once

#include "hunt/Mode.h"

namespace glint {

// Odds the user sets for games and methods the authored list does not know: 1 in N per roll,
// and the charm's number of rolls, both kept with the hunt.
class Custom : public Mode {
 public:
  using Mode::Mode;

  float Probability(bool shinyCharm, int chain) const override;

  // The chance in percent of at least one shiny in `rolls` rolls of 1 in `odds`.
  static float ProbabilityFor(int odds, int rolls);
};

}  // namespace glint
