#include "chains/ChainRowLayout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using glint::ChainRowLayout;
using Range = std::pair<std::size_t, std::size_t>;

// Ten rows of 100 pixels; row 2 unfolded to 250, a 40-pixel gap above row 5 and a 0-pixel gap
// after a row that finished leaving, so the rows stand at:
//   0: 0..100, 1: 100..200, 2: 200..450, 3: 450..550, 4: 550..650, gap 650..690,
//   5: 690..790, ... 9: 1090..1190.
ChainRowLayout Sample() {
  ChainRowLayout rows(10, 100);
  rows.AddGap(5, 40);
  rows.SetHeight(2, 250);
  rows.AddGap(8, 0);
  return rows;
}

TEST(ChainRowLayoutTest, RowsStandAfterTheTallerRowsAndGapsAboveThem) {
  const ChainRowLayout rows = Sample();
  const std::vector<std::pair<std::size_t, float>> tops = {{0, 0},   {2, 200}, {3, 450},
                                                           {4, 550}, {5, 690}, {9, 1090}};
  for (const auto& [index, top] : tops) EXPECT_FLOAT_EQ(rows.Top(index), top) << index;
  EXPECT_FLOAT_EQ(rows.GapTop(0), 650);
  EXPECT_FLOAT_EQ(rows.GapTop(1), 990);
  EXPECT_FLOAT_EQ(rows.ContentHeight(), 1190);
}

TEST(ChainRowLayoutTest, TheRowsInABandAreThoseThatCrossIt) {
  const ChainRowLayout rows = Sample();
  struct Case {
    float top;
    float bottom;
    Range expected;
  };
  const std::vector<Case> cases = {
      {-500, -10, {0, 1}},     // above the list: the first row is the nearest
      {0, 99, {0, 1}},         //
      {150, 300, {1, 3}},      // into the tall row
      {300, 460, {2, 4}},      // out of it
      {660, 680, {5, 6}},      // inside the gap: the row under it
      {700, 1000, {5, 9}},     //
      {1150, 5000, {9, 10}},   // past the end
      {5000, 6000, {10, 10}},  // entirely past the end
  };
  for (const Case& c : cases)
    EXPECT_EQ(rows.RowsIn(c.top, c.bottom), c.expected) << c.top << ".." << c.bottom;
}

TEST(ChainRowLayoutTest, GapsAboveTheSameRowKeepTheOrderOfAdding) {
  ChainRowLayout rows(3, 100);
  const std::size_t first = rows.AddGap(1, 30);
  const std::size_t second = rows.AddGap(1, 20);
  rows.SetHeight(1, 150);
  EXPECT_FLOAT_EQ(rows.GapTop(first), 100);
  EXPECT_FLOAT_EQ(rows.GapTop(second), 130);
  EXPECT_FLOAT_EQ(rows.Top(1), 150);
  EXPECT_FLOAT_EQ(rows.Top(2), 300);
}

TEST(ChainRowLayoutTest, AGapPastTheLastRowAndAnEmptyListHoldOnlyTheirGaps) {
  ChainRowLayout empty(0, 100);
  const std::size_t gap = empty.AddGap(7, 60);
  EXPECT_FLOAT_EQ(empty.GapTop(gap), 0);
  EXPECT_FLOAT_EQ(empty.ContentHeight(), 60);
  EXPECT_EQ(empty.RowsIn(0, 1000), Range(0, 0));
}

}  // namespace
