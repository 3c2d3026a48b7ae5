#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace glint {

// Where the rows of a long list stand when nearly all of them have one height. The few that
// differ, opened rows and the gaps that rows on their way out leave, are kept apart, so every
// answer costs time in proportion to them rather than to the length of the list.
class ChainRowLayout {
 public:
  ChainRowLayout(std::size_t count, float rowHeight) : count_(count), rowHeight_(rowHeight) {}

  // The row at `index` is `height` tall instead of the usual height; once per row.
  void SetHeight(std::size_t index, float height);
  // A gap `height` tall just above the row at `before` (`count` puts it under the last row).
  // Gaps above the same row stand in the order they were added. Returns the gap's number.
  std::size_t AddGap(std::size_t before, float height);

  std::size_t count() const { return count_; }
  float Top(std::size_t index) const;
  float GapTop(std::size_t gap) const;
  float ContentHeight() const;
  // The rows whose place crosses the band from `top` to `bottom`, as [first, last).
  std::pair<std::size_t, std::size_t> RowsIn(float top, float bottom) const;

 private:
  struct Odd {
    std::size_t index = 0;
    bool isGap = false;
    float height = 0.0f;
    std::size_t gap = 0;

    // A gap lies above the row it stands before.
    bool Precedes(std::size_t rowIndex, bool rowIsGap) const {
      return index < rowIndex || (index == rowIndex && isGap && !rowIsGap);
    }
    float Extra(float rowHeight) const { return isGap ? height : height - rowHeight; }
  };

  // The row that holds the point `y` down the list, or the row just under the gap that does.
  std::size_t IndexAt(float y) const;
  void Insert(const Odd& odd);

  std::size_t count_;
  float rowHeight_;
  // In list order.
  std::vector<Odd> odds_;
  std::size_t gapCount_ = 0;
};

}  // namespace glint
