#include "sdl/TextLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "SoftwareCanvas.h"
#include "engine/ui/Utf8.h"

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

namespace {

std::string Shown(const sdl::TextBlock& block) {
  std::string text;
  for (const sdl::TextPiece& piece : block.pieces) text += piece.text;
  return text;
}

// A text that would run out of its box ends in an ellipsis inside it, at its own size.
TEST(TextEllipsisTest, ALongTextEndsInAnEllipsisInsideItsBox) {
  sdl::test::SoftwareCanvas canvas{8, 8};
  sdl::FontSet fonts{std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt"};
  sdl::TextLayout layout{fonts};
  struct Case {
    const char* name;
    engine::ui::TextWrap wrap;
    float boxHeight;
    const char* text;
    bool shortened;
  };
  const Case cases[] = {
      {"ShortStaysWhole", engine::ui::TextWrap::SingleLine, 40, "Night run", false},
      {"LongOneLine", engine::ui::TextWrap::SingleLine, 40,
       "Eggs from the daycare, second box, shiny at last", true},
      {"LongTwoLines", engine::ui::TextWrap::Wrap, 60,
       "Eggs from the daycare, second box, shiny at last, and a few more words", true},
      {"EmojiCountAsOne", engine::ui::TextWrap::SingleLine, 40,
       "\U0001F95A\U0001F95A\U0001F95A\U0001F95A\U0001F95A\U0001F95A\U0001F95A\U0001F95A\U0001F95A"
       "\U0001F95A\U0001F95A\U0001F95A",
       true},
  };
  for (const Case& c : cases) {
    engine::ui::TextStyle style;
    style.fontSize = 24;
    style.wrap = c.wrap;
    style.overflow = engine::ui::TextOverflow::Ellipsis;
    const sdl::TextBlock block = layout.Arrange(c.text, style, {0, 0, 200, c.boxHeight}, 1.0f);
    EXPECT_TRUE(block.fits) << c.name;
    EXPECT_LE(block.bounds.w, 200.0f + 4.0f) << c.name;
    ASSERT_FALSE(block.pieces.empty()) << c.name;
    // Drawn at its own size: the first character's font is the one of 24 pixels.
    EXPECT_EQ(block.pieces.front().font, fonts.FontFor(engine::ui::DecodeUtf8(c.text).front(),
                                                       sdl::FontFace::Regular, false, 24))
        << c.name;
    const std::string shown = Shown(block);
    const bool ends = shown.size() >= 3 && shown.substr(shown.size() - 3) == "\u2026";
    EXPECT_EQ(ends, c.shortened) << c.name << ": " << shown;
    if (c.shortened) {
      EXPECT_LT(shown.size(), std::string(c.text).size() + 3) << c.name;
    }
  }
}

// Any text that cannot fit, rich or plain, stays inside its box on a tiny window, but only a
// style that asks for the ellipsis counts as fitting, so the caption test still names it.
TEST(TextEllipsisTest, ATextThatCannotFitStaysInsideItsBoxAndIsStillReported) {
  sdl::test::SoftwareCanvas canvas{8, 8};
  sdl::FontSet fonts{std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt"};
  sdl::TextLayout layout{fonts};
  engine::ui::TextStyle style;
  style.fontSize = 18;
  style.markup = engine::ui::TextMarkup::Rich;
  style.wrap = engine::ui::TextWrap::SingleLine;
  // At 0.3125 window pixels a canvas pixel the text is raised to the readable 12 pixels.
  const sdl::TextBlock block =
      layout.Arrange("<b>Options</b> and more", style, {0, 0, 39, 10}, 0.3125f);
  EXPECT_FALSE(block.fits);
  EXPECT_TRUE(block.shortened);
  EXPECT_LE(block.bounds.w, 39.0f + 4.0f);
  EXPECT_EQ(Shown(block).find('<'), std::string::npos) << "no tag is shown";
}

}  // namespace
