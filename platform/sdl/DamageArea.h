#pragma once

#include <SDL.h>

#include <vector>

#include "engine/ui/DrawList.h"

namespace sdl {

// A part of the window as rectangles that do not overlap, so each pixel is painted once.
using Area = std::vector<SDL_Rect>;

// Adds a rectangle, merging it with those it overlaps.
void AddToArea(Area& area, SDL_Rect rect);

// The window pixels that differ between the previous frame's commands and this frame's: where
// every command that changed, came or went reaches, then or now. `reach` holds, per command,
// the pixels it can touch. Commands are matched by their place in the list, so one that is
// added early marks all that follow it.
Area ChangedArea(const std::vector<engine::ui::DrawCommand>& before,
                 const std::vector<SDL_Rect>& beforeReach,
                 const std::vector<engine::ui::DrawCommand>& after,
                 const std::vector<SDL_Rect>& afterReach);

// The area grown to hold every picture it touches whole: a scaled picture cut by the area's
// edge would be resampled from a shifted start and not meet the pixels drawn before.
Area HoldWholePictures(Area area, const std::vector<engine::ui::DrawCommand>& commands,
                       const std::vector<SDL_Rect>& reach);

}  // namespace sdl
