#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string_view>

namespace sdl {

// The characters numbers are written with, one texture per font, so a counter draws every
// value from the same pixels instead of making a texture for each value it shows.
class DigitAtlas {
 public:
  static constexpr std::string_view kCharacters = "0123456789.,:/%+-";
  static constexpr std::size_t kLongestNumber = 16;

  explicit DigitAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  DigitAtlas(const DigitAtlas&) = delete;
  DigitAtlas& operator=(const DigitAtlas&) = delete;
  ~DigitAtlas();

  // Draws white text tinted by `tint` with its top left at (x, y), when all of its characters
  // (kLongestNumber at most) are in the atlas and, one after the other, they take the width the
  // whole text takes (no kerning between them). False, with nothing drawn, otherwise.
  bool Draw(TTF_Font* font, std::string_view text, int x, int y, SDL_Color tint);

 private:
  struct Glyph {
    // Its visible pixels in the texture, and where they go from the glyph's top left.
    SDL_Rect source{0, 0, 0, 0};
    SDL_Point offset{0, 0};
    int advance = 0;
  };
  struct Sheet {
    SDL_Texture* texture = nullptr;
    // Per character of kCharacters.
    std::array<Glyph, kCharacters.size()> glyphs{};
  };

  // Null when the font's sheet can't be made.
  const Sheet* SheetFor(TTF_Font* font);

  SDL_Renderer* renderer_;
  std::map<TTF_Font*, Sheet> sheets_;
};

}  // namespace sdl
