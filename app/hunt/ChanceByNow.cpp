#include "hunt/ChanceByNow.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace glint {

ChanceByNow::ChanceByNow(Odds odds, int lastCounter)
    : odds_(std::move(odds)), lastCounter_(std::max(0, lastCounter)) {}

// With odds of 0.5 at each counter the table grows 1, 0.5, 0.25, and MissBefore(2) is 0.25: entry
// k leaves out the odds at counter k itself.
double ChanceByNow::MissBefore(int count) {
  while (static_cast<int>(missBefore_.size()) <= count) {
    const int counter = static_cast<int>(missBefore_.size()) - 1;
    const double chance = std::clamp(odds_(counter), 0.0, 1.0);
    missBefore_.push_back(missBefore_.back() * (1.0 - chance));
  }
  return missBefore_[static_cast<std::size_t>(count)];
}

double ChanceByNow::LastOdds() { return std::clamp(odds_(lastCounter_), 0.0, 1.0); }

double ChanceByNow::MissAt(std::int64_t counter) {
  const int end = lastCounter_ + 1;
  if (counter <= end) return MissBefore(static_cast<int>(std::max<std::int64_t>(counter, 0)));
  return MissBefore(end) * std::pow(1.0 - LastOdds(), static_cast<double>(counter - end));
}

double ChanceByNow::ChanceAt(std::int64_t counter) { return 1.0 - MissAt(counter); }

std::optional<std::int64_t> ChanceByNow::EncountersLeft(std::int64_t counter, double share) {
  const std::int64_t from = std::max<std::int64_t>(counter, 0);
  const int end = lastCounter_ + 1;
  if (share <= 0.0) return 0;
  if (share >= 1.0) return std::nullopt;
  // From the last counter on the odds are fixed, so the encounters do not depend on the chance
  // so far, which may have run down to nothing by a count of millions.
  if (from >= end) return FixedOddsEncounters(1.0 - share);
  const double start = MissAt(from);
  if (start == 0.0) return 0;
  const double target = (1.0 - share) * start;
  if (from < end && MissBefore(end) <= target) {
    // The product only falls, so the first count that reaches the target is found by halving.
    auto first = std::partition_point(missBefore_.begin() + from, missBefore_.begin() + end + 1,
                                      [target](double miss) { return miss > target; });
    return first - (missBefore_.begin() + from);
  }
  // Past the last counter every further encounter has that counter's odds.
  const std::optional<std::int64_t> further = FixedOddsEncounters(target / MissBefore(end));
  if (!further) return std::nullopt;
  return end - from + *further;
}

std::optional<std::int64_t> ChanceByNow::FixedOddsEncounters(double miss) {
  const double last = LastOdds();
  if (last <= 0.0) return std::nullopt;
  if (last >= 1.0) return 1;
  const double further = std::ceil(std::log(miss) / std::log1p(-last));
  if (!(further < static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2)))
    return std::nullopt;
  return static_cast<std::int64_t>(std::max(further, 0.0));
}

}  // namespace glint
