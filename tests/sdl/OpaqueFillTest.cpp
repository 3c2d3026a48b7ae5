/*
 * Checks the area an opaque fill claims to hide against what the renderer really paints. Each case
 * builds one draw command, asks OpaqueFill::Of for its covered area, then draws the same command
 * and reads the canvas back. The claim may be smaller than the painted area but never larger,
 * since one claimed pixel of another colour fails the test. Commands that can hide nothing must
 * give no fill at all.
 */
#include "sdl/OpaqueFill.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "SoftwareCanvas.h"
#include "engine/ui/SpriteCatalog.h"
#include "sdl/SdlRenderer.h"

namespace {

using engine::ui::Color;
using engine::ui::DrawCommand;
using engine::ui::Rect;

// Only pixels on the canvas are compared, so it must hold each case's rectangle after scaling; the
// largest reaches 120.
constexpr int kSize = 120;
const Color kFillColour{0.2f, 0.6f, 0.4f, 1.0f};

struct Case {
  const char* name;
  Rect rect;
  float radius;
  std::optional<Rect> clip;
  float scale;
  // A rectangle it must cover, and one it must not.
  SDL_Rect covered;
  SDL_Rect uncovered;
};

// gtest finds this by its name and prints the case's name instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

DrawCommand FillOf(const Case& c) {
  DrawCommand command;
  command.rect = c.rect;
  command.color = kFillColour;
  command.cornerRadius = c.radius;
  command.clip = c.clip;
  return command;
}

class OpaqueFillTest : public ::testing::TestWithParam<Case> {};

// Whatever the fill says it covers, it paints with its own colour, pixel for pixel: a draw
// left out below it would never have shown.
TEST_P(OpaqueFillTest, CoversOnlyPixelsItPaints) {
  const Case& c = GetParam();
  const std::optional<sdl::OpaqueFill> fill = sdl::OpaqueFill::Of(FillOf(c), c.scale);
  ASSERT_TRUE(fill.has_value());
  EXPECT_TRUE(fill->Covers(c.covered));
  EXPECT_FALSE(fill->Covers(c.uncovered));

  sdl::test::SoftwareCanvas canvas(kSize, kSize);
  sdl::FontSet fonts(std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt");
  engine::ui::SpriteCatalog sprites;
  sdl::SdlRenderer renderer(canvas.renderer(), fonts);
  renderer.Draw({FillOf(c)}, sprites, c.scale, {1.0f, 0.0f, 1.0f, 1.0f}, sdl::Redraw::Whole);
  SDL_RenderFlush(canvas.renderer());
  // Alpha is in the top byte, then red, green and blue: 0.2, 0.6 and 0.4 of 255 are 51, 153 and
  // 102.
  const std::uint32_t painted = 0xFF000000u | (51u << 16) | (153u << 8) | 102u;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Pixels the fill does not claim may have any colour, such as the blended ones along a
      // rounded corner.
      if (!fill->Covers({x, y, 1, 1})) continue;
      ASSERT_EQ(canvas.Pixel(x, y), painted) << "at " << x << "," << y;
    }
  // Every pixel of a rectangle whose corners are covered is covered too.
  for (int y = 0; y + 6 <= kSize; y += 3)
    for (int x = 0; x + 6 <= kSize; x += 3) {
      if (!fill->Covers({x, y, 6, 6})) continue;
      for (int dy = 0; dy < 6; ++dy)
        for (int dx = 0; dx < 6; ++dx)
          ASSERT_EQ(canvas.Pixel(x + dx, y + dy), painted) << "at " << x + dx << "," << y + dy;
    }
}

// The rectangles sit close to the limits. "scaled" becomes 7.5 to 67.5 across, so a rectangle
// ending at 68 is not covered. "rounded" is covered 7 pixels in from each side, about 24 * (1 -
// 0.707), where the arc crosses the diagonal. "clipped" starts at 20.4, so 21 is its first whole
// pixel, and it ends at 70.4, so 70 is its last edge. The names become test names and must be
// unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fills, OpaqueFillTest,
    ::testing::Values(
        Case{"whole_pixels",
             {10, 10, 80, 60},
             0.0f,
             std::nullopt,
             1.0f,
             {10, 10, 80, 60},
             {9, 10, 10, 10}},
        // SDL may round either edge of a fractional rectangle inwards.
        Case{"fractional",
             {10.5f, 10.5f, 80.0f, 60.0f},
             0.0f,
             std::nullopt,
             1.0f,
             {11, 11, 78, 58},
             {10, 11, 10, 10}},
        Case{"scaled", {10, 10, 80, 60}, 0.0f, std::nullopt, 0.75f, {8, 8, 52, 36}, {8, 8, 60, 10}},
        Case{"rounded",
             {10, 10, 100, 90},
             24.0f,
             std::nullopt,
             1.0f,
             {17, 17, 86, 76},
             {10, 10, 8, 8}},
        Case{"rounded_scaled",
             {10, 10, 100, 90},
             24.0f,
             std::nullopt,
             0.75f,
             {14, 14, 60, 52},
             {8, 8, 6, 6}},
        Case{"clipped",
             {0, 0, 120, 120},
             0.0f,
             Rect{20.4f, 30.0f, 50.0f, 40.0f},
             1.0f,
             {21, 30, 49, 40},
             {20, 30, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// Even an alpha of 0.99 lets something through, text leaves gaps between its strokes, and the
// sliver runs from 3.2 to 3.8, so it fills no whole pixel.
TEST(OpaqueFill, IsNoneForWhatLetsThePixelsBelowShow) {
  DrawCommand translucent;
  translucent.rect = {0, 0, 50, 50};
  translucent.color = {1.0f, 1.0f, 1.0f, 0.99f};
  DrawCommand text;
  text.kind = DrawCommand::Kind::Text;
  text.rect = {0, 0, 50, 50};
  text.color = Color::White();
  text.text = "A";
  DrawCommand sliver;
  sliver.rect = {3.2f, 0, 0.6f, 50};
  sliver.color = Color::White();
  for (const DrawCommand& command : {translucent, text, sliver})
    EXPECT_FALSE(sdl::OpaqueFill::Of(command, 1.0f).has_value());
}

}  // namespace
