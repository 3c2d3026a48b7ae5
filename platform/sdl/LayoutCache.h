#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/ui/TextStyle.h"
#include "sdl/TextLayout.h"

namespace sdl {

// Keeps each label's arranged text from one frame to the next, so a text is measured and
// broken into lines again only when its text, style, size or scale changes. Entries no frame
// asked for are dropped at the end of the frame.
class LayoutCache {
 public:
  explicit LayoutCache(FontSet& fonts) : layout_(fonts) {}

  // As TextLayout::Arrange, but with the box's top left at (0, 0): the caller adds the box's
  // position. Valid until EndFrame.
  const TextBlock& Arrange(const std::string& text, const engine::ui::TextStyle& style,
                           const SDL_FRect& box, float scale);
  void EndFrame();

  std::size_t size() const { return blocks_.size(); }

 private:
  struct Key {
    std::string text;
    engine::ui::TextStyle style;
    float width = 0.0f;
    float height = 0.0f;
    float scale = 0.0f;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    TextBlock block;
    bool used = false;
  };

  TextLayout layout_;
  std::unordered_map<Key, Entry, KeyHash> blocks_;
};

}  // namespace sdl
