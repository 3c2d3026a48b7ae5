#include "sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

#include "SoftwareCanvas.h"

namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A label showing ever new texts (a counter, a timer) never holds more than the budget.
TEST(TextureCache, TextTexturesStayWithinTheirBudget) {
  sdl::test::SoftwareCanvas canvas(64, 64);
  TTF_Font* font = TTF_OpenFont(kFont, 64);
  ASSERT_NE(font, nullptr);
  {
    sdl::TextureCache cache(canvas.renderer());
    std::size_t made = 0;
    for (int value = 0; made <= 2 * sdl::TextureCache::kTextBudgetBytes; ++value) {
      const std::string text = "Count " + std::to_string(value) + " of the long hunt";
      SDL_Texture* texture = cache.Text(font, text);
      ASSERT_NE(texture, nullptr);
      int width = 0;
      int height = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
      made += static_cast<std::size_t>(width * height * 4);
      ASSERT_LE(cache.textBytes(), sdl::TextureCache::kTextBudgetBytes);
      // The newest stays: asking again gives the same texture.
      ASSERT_EQ(cache.Text(font, text), texture);
    }
    EXPECT_GT(cache.textBytes(), 0u);
  }
  TTF_CloseFont(font);
}

}  // namespace
