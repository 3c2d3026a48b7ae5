#include "sdl/FontSet.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

// Emoji come from the colour font, drawn scaled to the line of the text around them at every
// size, so "🥚🥚🥚" is as tall as the name it is part of, in colour.
TEST(FontSetTest, EmojiAreDrawnInColourAtTheSizeOfTheTextAroundThem) {
  const sdl::test::SoftwareCanvas canvas{8, 8};
  sdl::FontSet fonts(std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt");
  ASSERT_TRUE(fonts.usable());
  for (const int pixels : {12, 24, 54, 255}) {
    TTF_Font* text = fonts.FontFor(U'A', sdl::FontFace::Regular, false, pixels);
    TTF_Font* emoji = fonts.FontFor(U'\U0001F95A', sdl::FontFace::Regular, false, pixels);
    ASSERT_NE(emoji, text) << pixels;
    EXPECT_EQ(fonts.GlyphScale(text), 1.0f);
    const float drawnHeight = static_cast<float>(TTF_FontHeight(emoji)) * fonts.GlyphScale(emoji);
    EXPECT_NEAR(drawnHeight, static_cast<float>(TTF_FontHeight(text)), pixels * 0.25f) << pixels;
    SDL_Surface* egg = TTF_RenderUTF8_Blended(emoji, "\U0001F95A", {255, 255, 255, 255});
    ASSERT_NE(egg, nullptr);
    // Some pixel is neither white nor grey: the glyph has colours of its own.
    bool coloured = false;
    SDL_Surface* pixelsRgba = SDL_ConvertSurfaceFormat(egg, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* bytes = static_cast<const Uint8*>(pixelsRgba->pixels);
    for (int i = 0; i < pixelsRgba->w * pixelsRgba->h && !coloured; ++i) {
      const Uint8* p = bytes + 4 * i;
      coloured = p[3] > 128 && (std::abs(p[0] - p[1]) > 40 || std::abs(p[1] - p[2]) > 40);
    }
    SDL_FreeSurface(pixelsRgba);
    SDL_FreeSurface(egg);
    EXPECT_TRUE(coloured) << pixels;
  }
}

}  // namespace
