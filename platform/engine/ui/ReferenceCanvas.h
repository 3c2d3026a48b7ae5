#pragma once

#include <algorithm>

#include "engine/ui/Rect.h"

namespace engine::ui {

// Screens are laid out on a canvas 720 pixels wide and 1280 high; a window of another shape
// widens or heightens the canvas, so stretched layouts use the extra room.
inline constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

// Window pixels per canvas pixel: the reference canvas fits the window whole, with a band of
// `reserved` canvas pixels under it when the app keeps one (for a banner).
inline float CanvasScale(Vec2 windowPixels, float reserved = 0.0f) {
  return std::min(windowPixels.x / kReferenceSize.x,
                  windowPixels.y / (kReferenceSize.y + reserved));
}

// The canvas a window of this many pixels shows.
inline Vec2 CanvasSizeFor(Vec2 windowPixels, float reserved = 0.0f) {
  const float scale = CanvasScale(windowPixels, reserved);
  return {windowPixels.x / scale, windowPixels.y / scale};
}

}  // namespace engine::ui
