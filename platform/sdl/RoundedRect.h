#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace sdl {

// A filled rectangle with rounded corners cut into what a renderer draws cheaply: plain
// rectangles for the straight parts and, for each corner, the matching quarter of one disc
// (see RasteriseDisc). The parts do not overlap, so a translucent colour blends evenly.
struct RoundedRectParts {
  // Whole window pixels; zero when the rectangle has no rounding left at its size.
  int radius = 0;
  std::vector<SDL_Rect> bands;
  // Top left, top right, bottom left, bottom right: where each goes, and its quarter of the disc.
  std::array<SDL_Rect, 4> corners{};
  std::array<SDL_Rect, 4> discQuarters{};
};

RoundedRectParts SplitRoundedRect(const SDL_FRect& rect, float radius);

// A white disc of the given radius, 2r x 2r pixels, whose alpha is its coverage: the edge fades
// over one pixel, so shapes look smooth on a renderer without antialiasing. Null when SDL
// can't make the surface.
SDL_Surface* RasteriseDisc(int radius);

}  // namespace sdl
