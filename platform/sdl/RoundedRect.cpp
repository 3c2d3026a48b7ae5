/*
 * Splits a rounded rectangle into whole-pixel bands and corner squares, and paints the white disc
 * whose quarters match those corners. The disc must be made with the radius returned in the parts,
 * which may be smaller than the one asked for.
 */
#include "sdl/RoundedRect.h"

#include <algorithm>
#include <cmath>

namespace sdl {

RoundedRectParts SplitRoundedRect(const SDL_FRect& rect, float radius) {
  const int left = static_cast<int>(std::lround(rect.x));
  const int top = static_cast<int>(std::lround(rect.y));
  // Edges are rounded, not sizes, so neighbours meet: x 10.4 and width 5.3 span 10 to 16, and a
  // rectangle starting at 15.7 begins at 16.
  const int width = static_cast<int>(std::lround(rect.x + rect.w)) - left;
  const int height = static_cast<int>(std::lround(rect.y + rect.h)) - top;
  RoundedRectParts parts;
  if (width <= 0 || height <= 0) return parts;
  // Half the shorter side is the most that fits: 20 by 9 with radius 8 gives 4.
  const int r = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(width, height) / 2);
  parts.radius = r;
  const auto band = [&parts](int x, int y, int w, int h) {
    if (w > 0 && h > 0) parts.bands.push_back({x, y, w, h});
  };
  band(left + r, top, width - 2 * r, r);
  band(left, top + r, width, height - 2 * r);
  band(left + r, top + height - r, width - 2 * r, r);
  const int right = left + width - r;
  const int bottom = top + height - r;
  parts.corners = {SDL_Rect{left, top, r, r}, SDL_Rect{right, top, r, r},
                   SDL_Rect{left, bottom, r, r}, SDL_Rect{right, bottom, r, r}};
  parts.discQuarters = {SDL_Rect{0, 0, r, r}, SDL_Rect{r, 0, r, r}, SDL_Rect{0, r, r, r},
                        SDL_Rect{r, r, r, r}};
  return parts;
}

SDL_Surface* RasteriseDisc(int radius) {
  const int size = 2 * radius;
  SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (disc == nullptr) return nullptr;
  const float centre = static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(disc->pixels) + y * disc->pitch);
    for (int x = 0; x < size; ++x) {
      // Full inside radius - 1/2, clear outside radius + 1/2, measured at the pixel's centre.
      const float distance =
          std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
      // At radius 4, a distance of 4.25 gives coverage 0.25 and alpha 64.
      const float coverage = std::clamp(centre + 0.5f - distance, 0.0f, 1.0f);
      const auto alpha = static_cast<Uint32>(std::lround(coverage * 255.0f));
      // Clear pixels are white too, so filtering brings in no dark fringe.
      row[x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  return disc;
}

}  // namespace sdl
