/*
 * Draws short numbers from white glyph textures kept per font. Draw collects the glyphs through
 * GlyphFor, which makes missing ones, and compares their summed advances with the width SDL_ttf
 * gives the whole text. Nothing reaches the renderer until every check has passed.
 */
#include "sdl/DigitAtlas.h"

#include <string>

#include "engine/Log.h"
#include "sdl/VisibleBox.h"

namespace sdl {

// Must run before the renderer is destroyed, since that frees its textures too.
DigitAtlas::~DigitAtlas() {
  for (auto& [font, glyphs] : fonts_)
    for (Glyph& glyph : glyphs)
      if (glyph.texture != nullptr) SDL_DestroyTexture(glyph.texture);
}

const DigitAtlas::Glyph* DigitAtlas::GlyphFor(TTF_Font* font, Glyphs& glyphs, std::size_t index) {
  Glyph& glyph = glyphs[index];
  if (glyph.state != Glyph::State::Unmade)
    return glyph.state == Glyph::State::Made ? &glyph : nullptr;
  const char text[2] = {kCharacters[index], '\0'};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
  // Failed until proven otherwise, so every early miss below ends in the warning.
  glyph.state = Glyph::State::Failed;
  if (surface != nullptr) {
    glyph.advance = surface->w;
    glyph.place = VisibleBox(*surface);
    // Borrows the pixels of `surface`, so that one is freed last. With a pitch of 64 and a place
    // at (2, 5), it starts at byte 5 * 64 + 2 * 4 = 328.
    SDL_Surface* visible =
        glyph.place.w > 0
            ? SDL_CreateRGBSurfaceWithFormatFrom(
                  static_cast<Uint8*>(surface->pixels) + glyph.place.y * surface->pitch +
                      glyph.place.x * 4,
                  glyph.place.w, glyph.place.h, 32, surface->pitch, surface->format->format)
            : nullptr;
    if (visible != nullptr) {
      glyph.texture = SDL_CreateTextureFromSurface(renderer_, visible);
      SDL_FreeSurface(visible);
    }
    // A blank glyph counts as made: it has no texture but still advances.
    if (glyph.place.w == 0 || glyph.texture != nullptr) glyph.state = Glyph::State::Made;
    SDL_FreeSurface(surface);
  }
  if (glyph.state == Glyph::State::Failed) {
    // The other glyphs of the font are failed too, so the warning comes once.
    for (Glyph& other : glyphs)
      if (other.state == Glyph::State::Unmade) other.state = Glyph::State::Failed;
    engine::LogWarning(std::string("Numbers are drawn as whole texts; their glyphs can't be: ") +
                       SDL_GetError());
    return nullptr;
  }
  if (glyph.texture != nullptr) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
  return &glyph;
}

bool DigitAtlas::Draw(TTF_Font* font, std::string_view text, int x, int y, SDL_Color tint) {
  if (font == nullptr || text.empty() || text.size() > kLongestNumber) return false;
  std::array<const Glyph*, kLongestNumber> drawn{};
  for (std::size_t i = 0; i < text.size(); ++i)
    if (kCharacters.find(text[i]) == std::string_view::npos) return false;
  Glyphs& glyphs = fonts_[font];
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    drawn[i] = GlyphFor(font, glyphs, kCharacters.find(text[i]));
    if (drawn[i] == nullptr) return false;
    width += drawn[i]->advance;
  }
  int whole = 0;
  const std::string copy(text);
  // With advances of 9 and 9, "10" must measure 18; kerning that makes it 17 refuses the text.
  if (TTF_SizeUTF8(font, copy.c_str(), &whole, nullptr) != 0 || whole != width) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = *drawn[i];
    if (glyph.texture != nullptr) {
      // Set on each draw because the texture is shared; white multiplied by the tint gives the
      // tint.
      SDL_SetTextureColorMod(glyph.texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(glyph.texture, tint.a);
      const SDL_Rect target{x + glyph.place.x, y + glyph.place.y, glyph.place.w, glyph.place.h};
      SDL_RenderCopy(renderer_, glyph.texture, nullptr, &target);
    }
    x += glyph.advance;
  }
  return true;
}

}  // namespace sdl
