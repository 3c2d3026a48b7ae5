#include "sdl/DigitAtlas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdl/VisibleBox.h"

namespace sdl {

DigitAtlas::~DigitAtlas() {
  for (auto& [font, sheet] : sheets_)
    if (sheet.texture != nullptr) SDL_DestroyTexture(sheet.texture);
}

const DigitAtlas::Sheet* DigitAtlas::SheetFor(TTF_Font* font) {
  if (auto it = sheets_.find(font); it != sheets_.end())
    return it->second.texture != nullptr ? &it->second : nullptr;
  Sheet& sheet = sheets_[font];
  std::vector<SDL_Surface*> glyphs;
  int width = 0;
  int height = 0;
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    const char text[2] = {kCharacters[i], '\0'};
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (glyph == nullptr) break;
    glyphs.push_back(glyph);
    const SDL_Rect visible = VisibleBox(*glyph);
    sheet.glyphs[i] = {{width, 0, visible.w, visible.h}, {visible.x, visible.y}, glyph->w};
    width += visible.w;
    height = std::max(height, visible.h);
  }
  SDL_Surface* combined =
      glyphs.size() == kCharacters.size() && width > 0
          ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
          : nullptr;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (combined != nullptr) {
      // Copied as they are, coverage included, not blended onto the empty sheet.
      const Glyph& placed = sheet.glyphs[i];
      SDL_Rect from{placed.offset.x, placed.offset.y, placed.source.w, placed.source.h};
      SDL_Rect to = placed.source;
      SDL_SetSurfaceBlendMode(glyphs[i], SDL_BLENDMODE_NONE);
      SDL_BlitSurface(glyphs[i], &from, combined, &to);
    }
    SDL_FreeSurface(glyphs[i]);
  }
  if (combined != nullptr) {
    sheet.texture = SDL_CreateTextureFromSurface(renderer_, combined);
    SDL_FreeSurface(combined);
  }
  if (sheet.texture == nullptr) {
    engine::LogWarning(std::string("Numbers are drawn as whole texts; their glyphs can't be: ") +
                       SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(sheet.texture, SDL_BLENDMODE_BLEND);
  return &sheet;
}

bool DigitAtlas::Draw(TTF_Font* font, std::string_view text, int x, int y, SDL_Color tint) {
  if (font == nullptr || text.empty()) return false;
  int width = 0;
  std::array<std::size_t, kLongestNumber> indices{};
  if (text.size() > indices.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    indices[i] = kCharacters.find(text[i]);
    if (indices[i] == std::string_view::npos) return false;
  }
  const Sheet* sheet = SheetFor(font);
  if (sheet == nullptr) return false;
  for (std::size_t i = 0; i < text.size(); ++i) width += sheet->glyphs[indices[i]].advance;
  int whole = 0;
  const std::string copy(text);
  if (TTF_SizeUTF8(font, copy.c_str(), &whole, nullptr) != 0 || whole != width) return false;
  SDL_SetTextureColorMod(sheet->texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(sheet->texture, tint.a);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = sheet->glyphs[indices[i]];
    // A glyph with no visible pixel (none of these, in a font that has them) only advances.
    if (glyph.source.w > 0) {
      const SDL_Rect target{x + glyph.offset.x, y + glyph.offset.y, glyph.source.w, glyph.source.h};
      SDL_RenderCopy(renderer_, sheet->texture, &glyph.source, &target);
    }
    x += glyph.advance;
  }
  return true;
}

}  // namespace sdl
