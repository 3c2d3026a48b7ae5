/*
 * Checks the digit atlas pixel by pixel against SDL_ttf's own drawing of the same text. Each
 * number is drawn on one canvas by the atlas and on a second, equally large one as a single
 * blended texture, with the same place and tint. Texts the atlas declines must return false and
 * leave the canvas as it was.
 */
#include "sdl/DigitAtlas.h"

#include <gtest/gtest.h>

#include <string>

#include "SoftwareCanvas.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kWidth = 400;
constexpr int kHeight = 80;

class DigitAtlasTest : public ::testing::TestWithParam<const char*> {
 protected:
  DigitAtlasTest() : font_(TTF_OpenFont(kFont, 48)) {}
  ~DigitAtlasTest() override {
    if (font_ != nullptr) TTF_CloseFont(font_);
  }

  // Members are built in this order, so both canvases exist before the font opens; TTF_OpenFont
  // needs a started font library.
  sdl::test::SoftwareCanvas atlasCanvas_{kWidth, kHeight};
  sdl::test::SoftwareCanvas wholeCanvas_{kWidth, kHeight};
  TTF_Font* font_;
};

// A number drawn glyph by glyph from the atlas has the pixels of the number drawn whole. (Pairs
// the font kerns, such as "1/4", fall back to the whole text.)
TEST_P(DigitAtlasTest, DrawsNumbersAsTheWholeTextWould) {
  ASSERT_NE(font_, nullptr);
  const SDL_Color tint{250, 200, 90, 230};
  sdl::DigitAtlas atlas(atlasCanvas_.renderer());
  ASSERT_TRUE(atlas.Draw(font_, GetParam(), 7, 9, tint));

  // Rendered in white so that the colour and alpha modulation below give exactly the tint: 255 *
  // 200 / 255 = 200.
  SDL_Surface* whole = TTF_RenderUTF8_Blended(font_, GetParam(), SDL_Color{255, 255, 255, 255});
  ASSERT_NE(whole, nullptr);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(wholeCanvas_.renderer(), whole);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_Rect target{7, 9, whole->w, whole->h};
  SDL_RenderCopy(wholeCanvas_.renderer(), texture, nullptr, &target);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(whole);

  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_EQ(atlasCanvas_.Pixel(x, y), wholeCanvas_.Pixel(x, y)) << "at " << x << "," << y;
}

// Besides digits, these texts bring in the point, percent sign, colon, minus and comma.
INSTANTIATE_TEST_SUITE_P(Numbers, DigitAtlasTest,
                         ::testing::Values("0", "137", "9999", "0.024%", "00:10:00", "-12,5"));

// Holding digits is not enough: "1 of 4" is declined for its other characters, and the empty text
// and the twenty-digit one are declined too.
TEST(DigitAtlas, LeavesOtherTextsToTheTextCache) {
  sdl::test::SoftwareCanvas canvas(kWidth, kHeight);
  TTF_Font* font = TTF_OpenFont(kFont, 32);
  ASSERT_NE(font, nullptr);
  sdl::DigitAtlas atlas(canvas.renderer());
  const std::uint32_t before = canvas.Pixel(20, 20);
  for (const char* text : {"Gen I", "1 of 4", "", "12345678901234567890"})
    EXPECT_FALSE(atlas.Draw(font, text, 0, 0, {255, 255, 255, 255})) << text;
  EXPECT_EQ(canvas.Pixel(20, 20), before);
  TTF_CloseFont(font);
}

}  // namespace
