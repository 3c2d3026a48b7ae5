#pragma once

#include <algorithm>

#include "engine/ui/Rect.h"

namespace engine::ui {

// Screens are laid out on a canvas 720 pixels wide and 1280 high; a window of another shape
// widens or heightens the canvas, so stretched layouts use the extra room.
inline constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

// Window pixels per canvas pixel: the reference canvas fits the window whole.
inline float CanvasScale(Vec2 windowPixels) {
  return std::min(windowPixels.x / kReferenceSize.x, windowPixels.y / kReferenceSize.y);
}

// The canvas a window of this many pixels shows.
inline Vec2 CanvasSizeFor(Vec2 windowPixels) {
  const float scale = CanvasScale(windowPixels);
  return {windowPixels.x / scale, windowPixels.y / scale};
}

}  // namespace engine::ui
