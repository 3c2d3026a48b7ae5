#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string_view>

namespace sdl {

// The characters numbers are written with, one texture per character and font, made when a
// number first needs it, so a counter draws every value from the same pixels instead of making
// a texture for each value it shows, and keeps only the characters it shows.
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
    enum class State { Unmade, Made, Failed };
    State state = State::Unmade;
    // Its visible pixels (none for a blank glyph), where they go from the glyph's top left.
    SDL_Texture* texture = nullptr;
    SDL_Rect place{0, 0, 0, 0};
    int advance = 0;
  };
  using Glyphs = std::array<Glyph, kCharacters.size()>;

  // Null, logged once per font, when the glyph can't be made.
  const Glyph* GlyphFor(TTF_Font* font, Glyphs& glyphs, std::size_t index);

  SDL_Renderer* renderer_;
  std::map<TTF_Font*, Glyphs> fonts_;
};

}  // namespace sdl
