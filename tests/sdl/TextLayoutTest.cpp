/*
 * Checks the font size a single line ends up with in a wide or a narrow box, and whether it is
 * reported as fitting. Font sizes and box widths are in canvas pixels, and the scale turns them
 * into the window pixels in which a font is chosen.
 */
#include "sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "SoftwareCanvas.h"

namespace {

struct Case {
  const char* name;
  float fontSize;
  float minFontSize;
  // Window pixels per canvas pixel.
  float scale;
  float boxWidth;
  // The pixel size the text ends up drawn at.
  int drawnPixels;
  bool fits;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TextLayoutTest : public ::testing::TestWithParam<Case> {
 protected:
  // The font library must run before the fonts open.
  sdl::test::SoftwareCanvas canvas_{8, 8};
  sdl::FontSet fonts_{std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt"};
  sdl::TextLayout layout_{fonts_};
};

TEST_P(TextLayoutTest, ShrinksToTheStylesMinimumButNeverBelowTheReadableSize) {
  const Case& c = GetParam();
  engine::ui::TextStyle style;
  style.fontSize = c.fontSize;
  style.minFontSize = c.minFontSize;
  style.wrap = engine::ui::TextWrap::SingleLine;
  const sdl::TextBlock block =
      layout_.Arrange("Encounters", style, {0, 0, c.boxWidth, 200}, c.scale);
  ASSERT_FALSE(block.pieces.empty());
  // Comparing fonts stands in for comparing sizes, which relies on the font set returning the same
  // font for the same request.
  EXPECT_EQ(block.pieces.front().font,
            fonts_.Primary(sdl::FontFace::Regular, false, c.drawnPixels));
  EXPECT_EQ(block.fits, c.fits);
}

// At scale 0.375 a size of 24 comes to 9 window pixels and a minimum of 12 to 4.5, yet the text is
// drawn at kMinReadablePixels. At scale 1 the style's minimum of 20 is the floor. A box still too
// narrow at the floor gives fits as false.
INSTANTIATE_TEST_SUITE_P(
    Sizes, TextLayoutTest,
    ::testing::Values(Case{"RoomyKeepsItsSize", 24, 18, 1.0f, 400, 24, true},
                      Case{"NarrowShrinksToTheStylesMinimum", 40, 20, 1.0f, 10, 20, false},
                      Case{"SmallWindowStopsAtTheReadableSize", 24, 12, 0.375f, 10,
                           static_cast<int>(sdl::kMinReadablePixels), false},
                      Case{"SmallWindowRaisesTinyTypeToReadable", 24, 0, 0.375f, 400,
                           static_cast<int>(sdl::kMinReadablePixels), true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
