/*
 * Checks where a single-line field puts its text, caret and selection. Arrange lays the text out
 * in a box that starts at 0, and PlaceFieldLine turns that block, the focus, the caret and the
 * selected range into a scroll and two rectangles. The results are compared with the box's edges
 * and with each other rather than with fixed glyph widths, so they don't depend on the font's
 * exact metrics.
 */
#include "sdl/FieldLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SoftwareCanvas.h"
#include "engine/ui/Utf8.h"

// A field's one line stays inside its box: a long text scrolls to keep the caret in view.
namespace {

constexpr float kBoxWidth = 200.0f;

class FieldLineTest : public ::testing::Test {
 protected:
  sdl::TextBlock Arrange(const std::string& text, engine::ui::HorizontalAlign align) {
    engine::ui::TextStyle style;
    style.fontSize = 24;
    style.horizontal = align;
    style.wrap = engine::ui::TextWrap::SingleLine;
    style.overflow = engine::ui::TextOverflow::Scroll;
    return layout_.Arrange(text, style, {0, 0, kBoxWidth, 40}, 1.0f);
  }

  // The order matters: the canvas comes before the fonts, and the fonts before the layout that is
  // built from them.
  sdl::test::SoftwareCanvas canvas_{8, 8};
  sdl::FontSet fonts_{std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt"};
  sdl::TextLayout layout_{fonts_};
};

const std::string kLong = "Eggs from the daycare, second box, shiny at last";

TEST_F(FieldLineTest, TheCaretStaysInsideTheBoxWhereverItIs) {
  struct Case {
    const char* name;
    std::string text;
    engine::ui::HorizontalAlign align;
    std::size_t caret;
    bool focused;
    // The scroll a fitting line keeps, or the left edge a long line starts at.
    bool scrolls;
  };
  using engine::ui::HorizontalAlign;
  // Caret positions count code points, not bytes. This text has 48, so the middle case puts the
  // caret at 24.
  const std::size_t end = engine::ui::CountCodePoints(kLong);
  const Case cases[] = {
      {"ShortTextStaysAligned", "Night run", HorizontalAlign::Center, 9, true, false},
      {"LongTextCaretAtTheEnd", kLong, HorizontalAlign::Left, end, true, true},
      {"LongCenteredTextCaretAtTheEnd", kLong, HorizontalAlign::Center, end, true, true},
      {"LongTextCaretAtTheStart", kLong, HorizontalAlign::Center, 0, true, false},
      {"LongTextCaretInTheMiddle", kLong, HorizontalAlign::Left, end / 2, true, true},
      {"LongTextWithoutFocusShowsItsStart", kLong, HorizontalAlign::Center, end, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const sdl::TextBlock block = Arrange(c.text, c.align);
    ASSERT_FALSE(block.pieces.empty());
    // The braces hold the focus, the caret, and the start and end of the selection; 0, 0 selects
    // nothing.
    const sdl::FieldLine line = sdl::PlaceFieldLine(block, {c.focused, c.caret, 0, 0}, kBoxWidth);
    if (c.focused) {
      EXPECT_GE(line.caret.x, 0.0f);
      EXPECT_LE(line.caret.x + line.caret.w, kBoxWidth + 0.5f);
    }
    // Where the text starts within the box once scrolled. A piece at 0 with a scroll of 120 starts
    // at -120, so its first 120 units are cut off on the left.
    const float firstX = block.pieces.front().x - line.scroll;
    // The short text is judged by its scroll alone, and its scrolls flag is not read.
    if (c.text != kLong) {
      EXPECT_FLOAT_EQ(line.scroll, 0.0f);
    } else if (c.scrolls) {
      EXPECT_LT(firstX, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(firstX, 0.0f) << "a long line starts at the box's left edge";
    }
  }
}

// The ranges are half open: 0 to 2 covers "ab" and 2 to 6 covers "cdef", so they meet at one edge,
// and the second ends where a caret at 6 stands.
TEST_F(FieldLineTest, TheSelectionCoversTheSelectedCharactersOnly) {
  const sdl::TextBlock block = Arrange("abcdef", engine::ui::HorizontalAlign::Left);
  const sdl::FieldLine none = sdl::PlaceFieldLine(block, {true, 3, 3, 3}, kBoxWidth);
  EXPECT_FLOAT_EQ(none.selection.w, 0.0f);
  const sdl::FieldLine first = sdl::PlaceFieldLine(block, {true, 0, 0, 2}, kBoxWidth);
  const sdl::FieldLine rest = sdl::PlaceFieldLine(block, {true, 6, 2, 6}, kBoxWidth);
  EXPECT_FLOAT_EQ(first.selection.x, block.pieces.front().x);
  EXPECT_GT(first.selection.w, 0.0f);
  EXPECT_NEAR(first.selection.x + first.selection.w, rest.selection.x, 0.01f)
      << "two selections that meet share their edge";
  EXPECT_NEAR(rest.selection.x + rest.selection.w, rest.caret.x, 0.01f);
}

}  // namespace
