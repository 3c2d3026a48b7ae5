#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace glint {

// The chance that a hunt would have met its shiny by now, 1 - prod(1 - p_i) over the odds p_i
// at every counter value walked through from 0, and how many more encounters reach a given
// chance from here on. The running product is kept, so a counter of 9999 costs one walk.
class ChanceByNow {
 public:
  // The chance of one encounter at a counter value, as a fraction of 1.
  using Odds = std::function<double(int counter)>;

  // `lastCounter` is the highest value the counter takes; past it the odds stay at its own.
  ChanceByNow(Odds odds, int lastCounter);

  // Counters outside 0..lastCounter are taken at the nearest end.
  double ChanceAt(int counter);
  // The encounters after `counter` until the chance of meeting the shiny among them reaches
  // `share` (0..1); none when the odds never get there.
  std::optional<std::int64_t> EncountersLeft(int counter, double share);

 private:
  // prod(1 - p_i) for i below `count`, with count within 0..lastCounter + 1.
  double MissBefore(int count);

  Odds odds_;
  int lastCounter_;
  // missBefore_[k] is the product over the first k counter values.
  std::vector<double> missBefore_{1.0};
};

}  // namespace glint
