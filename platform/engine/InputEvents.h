#pragma once

#include "engine/ui/Rect.h"

namespace engine {

// One pointer event in canvas pixels. Mouse and touch come as the same single pointer.
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  ui::Vec2 position;
};

// Editing keys delivered to the focused text field.
enum class EditKey { Backspace, Enter };

}  // namespace engine
