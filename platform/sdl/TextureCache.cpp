#include "sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace sdl {

namespace {
constexpr std::size_t kMaxTextTextures = 400;
}  // namespace

TextureCache::~TextureCache() {
  for (auto& [file, texture] : pictures_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* TextureCache::Picture(const std::string& file) {
  if (auto it = pictures_.find(file); it != pictures_.end()) return it->second;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str());
  if (texture == nullptr)
    engine::LogError("The picture " + file + " can't be loaded: " + IMG_GetError());
  else
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  pictures_[file] = texture;
  return texture;
}

SDL_Texture* TextureCache::Text(TTF_Font* font, const std::string& text) {
  if (font == nullptr || text.empty()) return nullptr;
  TextKey key{font, text};
  if (auto it = texts_.find(key); it != texts_.end()) {
    textAges_.splice(textAges_.begin(), textAges_, it->second.age);
    return it->second.texture;
  }
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    engine::LogWarning("The text \"" + text + "\" can't be drawn: " + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (texts_.size() >= kMaxTextTextures) {
    auto oldest = texts_.find(textAges_.back());
    SDL_DestroyTexture(oldest->second.texture);
    texts_.erase(oldest);
    textAges_.pop_back();
  }
  textAges_.push_front(key);
  texts_[std::move(key)] = {texture, textAges_.begin()};
  return texture;
}

}  // namespace sdl
