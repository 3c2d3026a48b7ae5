/*
 * Scans a surface's alpha bits row by row and widens a box around the pixels where they are not
 * zero.
 */
#include "sdl/VisibleBox.h"

#include <algorithm>

namespace sdl {

SDL_Rect VisibleBox(const SDL_Surface& surface) {
  const Uint32 alpha = surface.format->Amask;
  if (alpha == 0 || surface.format->BytesPerPixel != 4) return {0, 0, surface.w, surface.h};
  // Starts inside out, so the first visible pixel sets all four edges and `right` stays -1 if
  // there is none.
  int left = surface.w;
  int right = -1;
  int top = surface.h;
  int bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                      y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if ((row[x] & alpha) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {0, 0, 0, 0};
  // The edges are inclusive, hence the 1: pixels at (3, 2) and (7, 5) give {3, 2, 5, 4}.
  return {left, top, right + 1 - left, bottom + 1 - top};
}

}  // namespace sdl
