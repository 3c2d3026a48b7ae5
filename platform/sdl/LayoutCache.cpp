/*
 * Reuses arranged text between frames: Arrange marks the entries it hands out, and EndFrame drops
 * the unmarked ones and clears the marks for the next frame.
 */
#include "sdl/LayoutCache.h"

#include <functional>

namespace sdl {

std::size_t LayoutCache::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>{}(key.text);
  // Other style fields are left out; keys differing only there share a hash and equality tells
  // them apart.
  for (float part : {key.width, key.height, key.scale, key.style.fontSize})
    hash = hash * 31 + std::hash<float>{}(part);
  return hash;
}

const TextBlock& LayoutCache::Arrange(const std::string& text, const engine::ui::TextStyle& style,
                                      const SDL_FRect& box, float scale) {
  Key key{text, style, box.w, box.h, scale};
  auto it = blocks_.find(key);
  if (it == blocks_.end())
    it = blocks_
             .emplace(std::move(key),
                      Entry{layout_.Arrange(text, style, {0, 0, box.w, box.h}, scale)})
             .first;
  it->second.used = true;
  return it->second.block;
}

void LayoutCache::EndFrame() {
  std::erase_if(blocks_, [](const auto& entry) { return !entry.second.used; });
  for (auto& [key, entry] : blocks_) entry.used = false;
}

}  // namespace sdl
