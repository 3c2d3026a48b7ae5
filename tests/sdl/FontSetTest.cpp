/*
 * Checks that the fonts listed in the shipped fonts.txt cover a Latin letter, an accented one, a
 * Chinese character, a symbol and an emoji, in both regular and bold.
 */
#include "sdl/FontSet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "SoftwareCanvas.h"

namespace {

// Names are typed on phone keyboards: accents, other scripts, symbols and emoji all draw.
TEST(FontSetTest, TheShippedFontsDrawEveryKindOfCharacterANameHolds) {
  const sdl::test::SoftwareCanvas canvas{8, 8};
  sdl::FontSet fonts(std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt");
  ASSERT_TRUE(fonts.usable());
  for (const char32_t codePoint : {U'A', U'\u00E9', U'\u4E2D', U'\u2728', U'\U0001F98A'}) {
    for (const sdl::FontFace face : {sdl::FontFace::Regular, sdl::FontFace::Bold}) {
      TTF_Font* font = fonts.FontFor(codePoint, face, false, 24);
      ASSERT_NE(font, nullptr);
      // A font coming back is not proof enough, so the glyph itself is looked up.
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, codePoint))
          << "U+" << std::hex << static_cast<unsigned>(codePoint);
    }
  }
}

}  // namespace
