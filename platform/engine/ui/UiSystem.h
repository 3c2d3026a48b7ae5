#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ReferenceCanvas.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {
class Platform;
class Scene;
}  // namespace engine

namespace engine::ui {

// The engine's widget services: the canvas, the pointer and focus routing, the pictures.
class UiSystem {
 public:
  explicit UiSystem(Platform& platform) : events_(platform) {}

  Rect canvasRect() const { return {0.0f, 0.0f, canvasSize_.x, canvasSize_.y}; }
  // A new canvas size redraws the scene.
  void SetCanvasSize(Scene& scene, Vec2 size);
  EventSystem& events() { return events_; }
  SpriteCatalog& sprites() { return sprites_; }
  const SpriteCatalog& sprites() const { return sprites_; }

 private:
  Vec2 canvasSize_ = kReferenceSize;
  EventSystem events_;
  SpriteCatalog sprites_;
};

}  // namespace engine::ui
