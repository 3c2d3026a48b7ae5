#pragma once

#include <SDL.h>

#include "engine/ui/DrawList.h"
#include "sdl/TextLayout.h"

namespace sdl {

// Where an editable field's one line sits in its box, in window pixels from the box's top left.
struct FieldLine {
  // How far every piece of the line moves left: a line longer than the box starts at its left
  // edge and scrolls just enough to keep the caret inside.
  float scroll = 0.0f;
  SDL_FRect caret{};
  // Empty (zero width) when nothing is selected.
  SDL_FRect selection{};
};

// `block` is the field's text arranged on one line in a box `boxWidth` wide.
FieldLine PlaceFieldLine(const TextBlock& block, const engine::ui::TextEdit& edit, float boxWidth);

}  // namespace sdl
