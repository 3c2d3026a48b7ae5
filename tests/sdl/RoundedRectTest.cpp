/*
 * Checks how a rounded rectangle is cut into bands and corner squares, and the disc image that
 * goes with them. The split is tested by painting its parts into a grid of counters and comparing
 * that with the box rounded to whole pixels, so a gap and an overlap both show. The disc is tested
 * by reading alpha values from its surface.
 */
#include "sdl/RoundedRect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SplitCase {
  const char* name;
  SDL_FRect rect;
  float radius;
  int expectedRadius;
};

class SplitRoundedRectTest : public ::testing::TestWithParam<SplitCase> {};

// Every pixel of the rounded box is drawn exactly once: by a band, or by a corner quarter.
TEST_P(SplitRoundedRectTest, PartsTileTheBoxOnce) {
  const SplitCase& param = GetParam();
  const sdl::RoundedRectParts parts = sdl::SplitRoundedRect(param.rect, param.radius);
  EXPECT_EQ(parts.radius, param.expectedRadius);
  // Larger than the box of each case, which reach at most 52 across and 26 down, so the hit index
  // stays within the grid.
  constexpr int kSize = 64;
  std::vector<int> hits(kSize * kSize, 0);
  auto paint = [&](const SDL_Rect& rect) {
    for (int y = rect.y; y < rect.y + rect.h; ++y)
      for (int x = rect.x; x < rect.x + rect.w; ++x) ++hits[y * kSize + x];
  };
  for (const SDL_Rect& band : parts.bands) paint(band);
  // With radius 0 the bands alone must cover the box.
  if (parts.radius > 0)
    for (const SDL_Rect& corner : parts.corners) paint(corner);
  // The edges are rounded, not the width: in fractional_edges 3.4 gives 3 and 3.4 + 30.3 = 33.7
  // gives 34, so the box is 31 pixels wide although 30.3 alone would round to 30.
  const int left = static_cast<int>(std::lround(param.rect.x));
  const int top = static_cast<int>(std::lround(param.rect.y));
  const int right = static_cast<int>(std::lround(param.rect.x + param.rect.w));
  const int bottom = static_cast<int>(std::lround(param.rect.y + param.rect.h));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool inside = x >= left && x < right && y >= top && y < bottom;
      ASSERT_EQ(hits[y * kSize + x], inside ? 1 : 0) << "at " << x << "," << y;
    }
  // Equal sizes let a quarter of the disc be copied to its corner without scaling.
  for (std::size_t corner = 0; corner < parts.corners.size(); ++corner) {
    EXPECT_EQ(parts.discQuarters[corner].w, parts.corners[corner].w);
    EXPECT_EQ(parts.discQuarters[corner].h, parts.corners[corner].h);
  }
}

// The radius comes out whole: 4.4 becomes 4, and 0.2 becomes 0. Half an odd side is rounded down,
// so 9 gives 4 and leaves a middle line one pixel wide to the bands.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SplitRoundedRectTest,
    ::testing::Values(SplitCase{"button", {4, 6, 40, 20}, 6.0f, 6},
                      SplitCase{"fractional_edges", {3.4f, 5.6f, 30.3f, 17.7f}, 4.4f, 4},
                      // A radius past half the shorter side makes a pill of it.
                      SplitCase{"pill", {2, 2, 50, 11}, 30.0f, 5},
                      SplitCase{"square_corners", {1, 1, 10, 10}, 0.2f, 0},
                      SplitCase{"odd_square", {0, 0, 9, 9}, 9.0f, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The width vanishes in rounding: 5 and 5.3 both land on 5.
TEST(SplitRoundedRect, AnEmptyRectangleHasNoParts) {
  const sdl::RoundedRectParts parts = sdl::SplitRoundedRect({5, 5, 0.3f, 10}, 3.0f);
  EXPECT_TRUE(parts.bands.empty());
  EXPECT_EQ(parts.radius, 0);
}

// Alpha is the top byte of an ARGB pixel. Rows are found by the pitch in bytes, as a row may be
// padded.
Uint8 AlphaAt(const SDL_Surface& surface, int x, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                    y * surface.pitch);
  return static_cast<Uint8>(row[x] >> 24);
}

// The disc is opaque inside, clear outside and fades over one pixel at its edge, the same
// from every side.
TEST(RasteriseDisc, CoverageFadesOverOnePixelAtTheEdge) {
  constexpr int kRadius = 8;
  SDL_Surface* disc = sdl::RasteriseDisc(kRadius);
  ASSERT_NE(disc, nullptr);
  ASSERT_EQ(disc->w, 2 * kRadius);
  EXPECT_EQ(AlphaAt(*disc, kRadius, kRadius), 255);
  EXPECT_EQ(AlphaAt(*disc, 1, kRadius), 255);
  EXPECT_EQ(AlphaAt(*disc, 0, 0), 0);
  // A pixel on the rim is partly covered.
  const Uint8 edge = AlphaAt(*disc, 2, 2);
  // The centre of pixel (2, 2) is 5.5 from the middle on both axes, about 7.78 away, so within a
  // pixel of the radius 8.
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
  // The mirror in x and the swap of x and y together imply the mirror in y.
  for (int y = 0; y < 2 * kRadius; ++y)
    for (int x = 0; x < 2 * kRadius; ++x) {
      ASSERT_EQ(AlphaAt(*disc, x, y), AlphaAt(*disc, 2 * kRadius - 1 - x, y));
      ASSERT_EQ(AlphaAt(*disc, x, y), AlphaAt(*disc, y, x));
    }
  SDL_FreeSurface(disc);
}

}  // namespace
