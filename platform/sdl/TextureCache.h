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
  // The software renderer keeps textures in main memory: the budget follows the window's size,
  // as the texts' pixels do. Half the window's own pixels hold the texts of a few screens.
  static std::size_t TextBudgetFor(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2u;
  }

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
  // Drops the least recently used text textures down to the budget, and keeps to it from now.
  void SetTextBudget(std::size_t bytes);
  // The size of the text textures kept.
  std::size_t textBytes() const { return textBytes_; }

 private:
  using TextKey = std::pair<TTF_Font*, std::string>;
  // Drops the least recently used text textures until `more` bytes fit the budget.
  void MakeRoom(std::size_t more);
  struct TextEntry {
    TextImage image;
    std::size_t bytes = 0;
    std::list<TextKey>::iterator age;
  };

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> pictures_;
  std::map<int, SDL_Texture*> discs_;
  std::map<TextKey, TextEntry> texts_;
  // Until the window's size sets it, a phone-sized window's.
  std::size_t textBudget_ = TextBudgetFor(540, 960);
  std::size_t textBytes_ = 0;
  // Most recently used first.
  std::list<TextKey> textAges_;
};

}  // namespace sdl
