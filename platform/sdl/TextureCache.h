#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <utility>

namespace sdl {

// Textures of pictures (kept while the app runs) and of text pieces (the least recently used
// are dropped past a limit, so memory stays low however many texts pass through a label).
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // Null, logged once, when the file can't be loaded.
  SDL_Texture* Picture(const std::string& file);
  // White text, to be tinted when drawn. Null for empty text or when rendering fails.
  SDL_Texture* Text(TTF_Font* font, const std::string& text);

 private:
  using TextKey = std::pair<TTF_Font*, std::string>;
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    std::list<TextKey>::iterator age;
  };

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> pictures_;
  std::map<TextKey, TextEntry> texts_;
  // Most recently used first.
  std::list<TextKey> textAges_;
};

}  // namespace sdl
