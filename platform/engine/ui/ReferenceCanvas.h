#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

// Screens are laid out on a canvas 720 pixels wide and 1280 high; a window of another shape
// widens or heightens the canvas, so stretched layouts use the extra room.
inline constexpr Vec2 kReferenceSize{720.0f, 1280.0f};

}  // namespace engine::ui
