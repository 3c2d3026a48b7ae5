#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <utility>

namespace sdl {

// A text's pixels that show: the texture holds only the box around its visible pixels, `place`
// says where that box sits from the text's top left. Blank pixels cost a blend each when drawn.
struct TextImage {
  SDL_Texture* texture = nullptr;
  SDL_Rect place{0, 0, 0, 0};
};

// Textures of pictures and corner discs (kept while the app runs) and of text pieces (the
// least recently used are dropped past a budget in bytes, so memory stays low however many
// texts pass through a label).
class TextureCache {
 public:
  // About four screens of text; the software renderer keeps textures in main memory.
  static constexpr std::size_t kTextBudgetBytes = 8u << 20;

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Null, logged once, when the file can't be loaded.
  SDL_Texture* Picture(const std::string& file);
  // White text, to be tinted when drawn. No texture for text that shows no pixel or when
  // rendering fails.
  TextImage Text(TTF_Font* font, const std::string& text);
  // The white disc of rounded corners (see RasteriseDisc). Null, logged once, when it fails.
  SDL_Texture* Disc(int radius);
  // The size of the text textures kept.
  std::size_t textBytes() const { return textBytes_; }

 private:
  using TextKey = std::pair<TTF_Font*, std::string>;
  struct TextEntry {
    TextImage image;
    std::size_t bytes = 0;
    std::list<TextKey>::iterator age;
  };

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> pictures_;
  std::map<int, SDL_Texture*> discs_;
  std::map<TextKey, TextEntry> texts_;
  std::size_t textBytes_ = 0;
  // Most recently used first.
  std::list<TextKey> textAges_;
};

}  // namespace sdl
