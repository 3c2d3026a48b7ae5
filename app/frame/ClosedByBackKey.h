#pragma once

#include <functional>
#include <utility>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace glint {

// Marks a card shown over a screen that the back key closes before the screen under it.
class ClosedByBackKey : public engine::Component {
 public:
  explicit ClosedByBackKey(std::function<void()> close) : close_(std::move(close)) {}

  void Close() const { close_(); }

  // The shown one drawn last under `root`, which lies over the others; null when none shows.
  static ClosedByBackKey* Topmost(const engine::GameObject& root);

 private:
  std::function<void()> close_;
};

}  // namespace glint
