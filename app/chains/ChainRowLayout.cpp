/*
 * Finds positions by taking where a list of equal rows would put something and adding the extra
 * height of the odd entries above it. SetHeight and AddGap both go through Insert, which keeps
 * odds_ in list order, and the lookups rely on that order to stop early. RowsIn turns a band into
 * row indices by asking IndexAt about both its edges.
 */
#include "chains/ChainRowLayout.h"

#include <algorithm>
#include <cmath>

namespace glint {

void ChainRowLayout::Insert(const Odd& odd) {
  // After everything that lies above it, so gaps above one row keep the order of adding.
  const auto at = std::find_if(odds_.begin(), odds_.end(), [&odd](const Odd& other) {
    return odd.Precedes(other.index, other.isGap);
  });
  odds_.insert(at, odd);
}

void ChainRowLayout::SetHeight(std::size_t index, float height) {
  // Insert never replaces an entry, so a second call for the same row would count its extra height
  // twice.
  Insert({.index = index, .isGap = false, .height = std::max(0.0f, height)});
}

std::size_t ChainRowLayout::AddGap(std::size_t before, float height) {
  Insert({.index = std::min(before, count_),
          .isGap = true,
          .height = std::max(0.0f, height),
          .gap = gapCount_});
  return gapCount_++;
}

float ChainRowLayout::Top(std::size_t index) const {
  float top = static_cast<float>(index) * rowHeight_;
  for (const Odd& odd : odds_) {
    if (!odd.Precedes(index, false)) break;
    top += odd.Extra(rowHeight_);
  }
  return top;
}

float ChainRowLayout::GapTop(std::size_t gap) const {
  float extra = 0.0f;
  for (const Odd& odd : odds_) {
    if (odd.isGap && odd.gap == gap) return static_cast<float>(odd.index) * rowHeight_ + extra;
    extra += odd.Extra(rowHeight_);
  }
  return ContentHeight();
}

float ChainRowLayout::ContentHeight() const {
  float height = static_cast<float>(count_) * rowHeight_;
  for (const Odd& odd : odds_) height += odd.Extra(rowHeight_);
  return height;
}

// Walks the runs of usual rows between odd entries. With a usual height of 100 and row 2 at 250
// tall, y = 500 lies past the odd row's end at 450, so extra is 150, runStart is 3 and floor(350 /
// 100) gives row 3.
std::size_t ChainRowLayout::IndexAt(float y) const {
  float extra = 0.0f;
  std::size_t runStart = 0;
  std::size_t runEnd = count_;
  for (const Odd& odd : odds_) {
    const float oddTop = static_cast<float>(odd.index) * rowHeight_ + extra;
    if (y < oddTop) {
      runEnd = odd.index;
      break;
    }
    if (y < oddTop + odd.height) return odd.index;
    extra += odd.Extra(rowHeight_);
    runStart = odd.isGap ? odd.index : odd.index + 1;
  }
  if (rowHeight_ <= 0.0f) return runStart;
  const float rows = std::floor((y - extra) / rowHeight_);
  // Comparing as floats first keeps a negative result, from a point above the list, out of the
  // unsigned cast.
  if (rows <= static_cast<float>(runStart)) return runStart;
  return std::min(static_cast<std::size_t>(rows), runEnd);
}

std::pair<std::size_t, std::size_t> ChainRowLayout::RowsIn(float top, float bottom) const {
  const std::size_t first = std::min(IndexAt(top), count_);
  const std::size_t last = std::min(IndexAt(bottom) + 1, count_);
  return {first, std::max(first, last)};
}

}  // namespace glint
