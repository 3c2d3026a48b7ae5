#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace glint {

// The chance that a hunt would have met its shiny by now, 1 - prod(1 - p_i) over the odds p_i
// at every counter value walked through from 0, and how many more encounters reach a given
// chance from here on. The running product is kept up to the last counter, so a counter of 9999
// costs one walk; past it the odds stay at the last counter's.
class ChanceByNow {
 public:
  // The chance of one encounter at a counter value, as a fraction of 1.
  using Odds = std::function<double(int counter)>;

  // `lastCounter` is the highest value the counter takes; past it the odds stay at its own.
  ChanceByNow(Odds odds, int lastCounter);

  // The chance of having met the shiny in the first `counter` encounters; a counter below 0 is
  // taken as 0.
  double ChanceAt(std::int64_t counter);
  // The encounters after `counter` until the chance of meeting the shiny among them reaches
  // `share` (0..1); none when the odds never get there. From 0 it is the total at which the
  // hunt's chance by now reaches the share.
  std::optional<std::int64_t> EncountersLeft(std::int64_t counter, double share);

 private:
  double LastOdds();
  // The encounters at the last counter's odds until the chance of missing them all falls to
  // `miss`; none when those odds are 0.
  std::optional<std::int64_t> FixedOddsEncounters(double miss);
  // prod(1 - p_i) over the first `counter` encounters, at any counter.
  double MissAt(std::int64_t counter);
  // prod(1 - p_i) for i below `count`, with count within 0..lastCounter + 1.
  double MissBefore(int count);

  Odds odds_;
  int lastCounter_;
  // missBefore_[k] is the product over the first k counter values.
  std::vector<double> missBefore_{1.0};
};

}  // namespace glint
