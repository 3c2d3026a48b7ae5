#include "sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "SoftwareCanvas.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A label showing ever new texts (a counter, a timer) never holds more than the budget, and a
// smaller window's budget drops the oldest texts at once, the newest kept.
TEST(TextureCache, TextTexturesStayWithinTheirBudget) {
  constexpr std::size_t kBudget = 1u << 20;
  sdl::test::SoftwareCanvas canvas(64, 64);
  TTF_Font* font = TTF_OpenFont(kFont, 64);
  ASSERT_NE(font, nullptr);
  {
    sdl::TextureCache cache(canvas.renderer());
    cache.SetTextBudget(kBudget);
    std::size_t made = 0;
    sdl::TextImage newest;
    std::string newestText;
    for (int value = 0; made <= 2 * kBudget; ++value) {
      newestText = "Count " + std::to_string(value) + " of the long hunt";
      newest = cache.Text(font, newestText);
      ASSERT_NE(newest.texture, nullptr);
      made += static_cast<std::size_t>(newest.place.w * newest.place.h * 4);
      ASSERT_LE(cache.textBytes(), kBudget);
      // The newest stays: asking again gives the same texture.
      ASSERT_EQ(cache.Text(font, newestText).texture, newest.texture);
    }
    EXPECT_GT(cache.textBytes(), kBudget * 3 / 4);
    cache.SetTextBudget(kBudget / 2);
    EXPECT_LE(cache.textBytes(), kBudget / 2);
    EXPECT_GT(cache.textBytes(), 0u);
    EXPECT_EQ(cache.Text(font, newestText).texture, newest.texture);
  }
  TTF_CloseFont(font);
}

class TextImageTest : public ::testing::TestWithParam<const char*> {};

// Drawn at its place, a text's image leaves the pixels that the whole rendered text leaves,
// tinted and blended as texts are.
TEST_P(TextImageTest, DrawsThePixelsOfTheWholeText) {
  constexpr int kWidth = 300;
  constexpr int kHeight = 90;
  sdl::test::SoftwareCanvas cropped(kWidth, kHeight);
  sdl::test::SoftwareCanvas whole(kWidth, kHeight);
  TTF_Font* font = TTF_OpenFont(kFont, 40);
  ASSERT_NE(font, nullptr);
  const SDL_Color tint{250, 200, 90, 200};
  {
    sdl::TextureCache cache(cropped.renderer());
    const sdl::TextImage image = cache.Text(font, GetParam());
    if (image.texture != nullptr) {
      SDL_SetTextureColorMod(image.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(image.texture, tint.a);
      const SDL_Rect target{11 + image.place.x, 13 + image.place.y, image.place.w, image.place.h};
      SDL_RenderCopy(cropped.renderer(), image.texture, nullptr, &target);
      SDL_RenderFlush(cropped.renderer());
    }

    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, GetParam(), SDL_Color{255, 255, 255, 255});
    ASSERT_NE(surface, nullptr);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(whole.renderer(), surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect target{11, 13, surface->w, surface->h};
    SDL_RenderCopy(whole.renderer(), texture, nullptr, &target);
    SDL_RenderFlush(whole.renderer());
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(surface);
  }
  TTF_CloseFont(font);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_EQ(cropped.Pixel(x, y), whole.Pixel(x, y)) << "at " << x << "," << y;
}

// Low and high letters, accents reaching over the line, a slanted overhang, and blanks.
INSTANTIATE_TEST_SUITE_P(Texts, TextImageTest,
                         ::testing::Values("Wild", "gypsy", "\u00c4\u00c9", "f/j", "  ", "-"));

}  // namespace
