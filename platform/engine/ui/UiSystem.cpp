/*
 * Stores the canvas size and marks the scene dirty when it changes.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Scene.h"

namespace engine::ui {

void UiSystem::SetCanvasSize(Scene& scene, Vec2 size) {
  if (size == canvasSize_) return;
  canvasSize_ = size;
  scene.MarkDirty();
}

}  // namespace engine::ui
