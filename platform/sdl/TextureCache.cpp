/*
 * Makes SDL textures on first request and finds them again by radius, file, or font and text. Disc
 * and Picture store a null result too, so a failure isn't retried; Text stores nothing on failure
 * and renders again at the next call. Each kept text is in both texts_ and textAges_, and
 * textBytes_ sums their sizes, so the three must change together. A later Text or SetTextBudget
 * call may destroy a text's texture, so draw it before then.
 */
#include "sdl/TextureCache.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "sdl/RoundedRect.h"
#include "sdl/VisibleBox.h"

namespace sdl {

// Must run while the renderer exists, since destroying a renderer frees its textures too.
TextureCache::~TextureCache() {
  for (auto& [file, texture] : pictures_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  for (auto& [radius, texture] : discs_)
    if (texture != nullptr) SDL_DestroyTexture(texture);
  for (auto& [key, entry] : texts_)
    if (entry.image.texture != nullptr) SDL_DestroyTexture(entry.image.texture);
}

SDL_Texture* TextureCache::Disc(int radius) {
  if (auto it = discs_.find(radius); it != discs_.end()) return it->second;
  SDL_Surface* surface = RasteriseDisc(radius);
  SDL_Texture* texture =
      surface != nullptr ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
  if (surface != nullptr) SDL_FreeSurface(surface);
  if (texture == nullptr)
    engine::LogError("Rounded corners of radius " + std::to_string(radius) +
                     " can't be drawn: " + SDL_GetError());
  else
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  discs_[radius] = texture;
  return texture;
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

TextImage TextureCache::Text(TTF_Font* font, const std::string& text) {
  if (font == nullptr || text.empty()) return {};
  TextKey key{font, text};
  if (auto it = texts_.find(key); it != texts_.end()) {
    // Moves the node to the front without copying it, so the iterator kept in the entry stays
    // valid.
    textAges_.splice(textAges_.begin(), textAges_, it->second.age);
    return it->second.image;
  }
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    engine::LogWarning("The text \"" + text + "\" can't be drawn: " + TTF_GetError());
    return {};
  }
  TextImage image{nullptr, VisibleBox(*surface)};
  std::size_t bytes = 0;
  // A text with no visible pixel skips this and is stored with no texture and 0 bytes, so it isn't
  // rendered again while kept.
  if (image.place.w > 0) {
    // Wraps the box within the rendered pixels without copying, so `surface` must outlive
    // `visible`. The pitch stays the full row's: at pitch 400, a box at x 3, y 2 starts at byte 2
    // * 400 + 3 * 4 = 812.
    SDL_Surface* visible = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(surface->pixels) + image.place.y * surface->pitch + image.place.x * 4,
        image.place.w, image.place.h, 32, surface->pitch, surface->format->format);
    image.texture = visible != nullptr ? SDL_CreateTextureFromSurface(renderer_, visible) : nullptr;
    if (visible != nullptr) SDL_FreeSurface(visible);
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (image.texture == nullptr ||
        SDL_QueryTexture(image.texture, &format, nullptr, nullptr, nullptr) != 0) {
      engine::LogWarning("The text \"" + text + "\" can't be drawn: " + SDL_GetError());
      if (image.texture != nullptr) SDL_DestroyTexture(image.texture);
      SDL_FreeSurface(surface);
      return {};
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    bytes = static_cast<std::size_t>(image.place.w) * static_cast<std::size_t>(image.place.h) *
            SDL_BYTESPERPIXEL(format);
  }
  SDL_FreeSurface(surface);
  // The newest texture stays even when it alone is over the budget: it is drawn now.
  MakeRoom(bytes);
  // Comes before the map entry, which stores begin() as its age and takes the key by move.
  textAges_.push_front(key);
  textBytes_ += bytes;
  texts_[std::move(key)] = {image, bytes, textAges_.begin()};
  return image;
}

void TextureCache::SetTextBudget(std::size_t bytes) {
  textBudget_ = bytes;
  MakeRoom(0);
}

void TextureCache::MakeRoom(std::size_t more) {
  // With a budget of 10000, 9000 kept and 3000 to come, the oldest go until at most 7000 remain. A
  // text over the whole budget empties the list, which ends the loop.
  while (!textAges_.empty() && textBytes_ + more > textBudget_) {
    auto oldest = texts_.find(textAges_.back());
    textBytes_ -= oldest->second.bytes;
    if (oldest->second.image.texture != nullptr) SDL_DestroyTexture(oldest->second.image.texture);
    texts_.erase(oldest);
    textAges_.pop_back();
  }
}

}  // namespace sdl
