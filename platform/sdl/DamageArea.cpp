/*
 * Works out which rectangles differ between two lists of draw commands. AddToArea merges each new
 * rectangle with those it intersects, so an Area built through it holds no two that overlap.
 * ChangedArea feeds it the differences, and HoldWholePictures grows an area until each sprite it
 * touches lies wholly inside one rectangle. Reach lists run parallel to command lists, entry i
 * belonging to command i.
 */
#include "sdl/DamageArea.h"

#include <algorithm>

namespace sdl {

using engine::ui::DrawCommand;

void AddToArea(Area& area, SDL_Rect rect) {
  if (SDL_RectEmpty(&rect)) return;
  // The grown rectangle may now overlap others it missed before: look again until none does.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < area.size(); ++i) {
      if (SDL_HasIntersection(&area[i], &rect) == SDL_FALSE) continue;
      SDL_UnionRect(&area[i], &rect, &rect);
      area.erase(area.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  area.push_back(rect);
}

Area ChangedArea(const std::vector<DrawCommand>& before, const std::vector<SDL_Rect>& beforeReach,
                 const std::vector<DrawCommand>& after, const std::vector<SDL_Rect>& afterReach) {
  Area area;
  const std::size_t common = std::min(before.size(), after.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (before[i] == after[i] && SDL_RectEquals(&beforeReach[i], &afterReach[i])) continue;
    // Both are added, since a moved command changes the place it left as well as the one it now
    // covers.
    AddToArea(area, beforeReach[i]);
    AddToArea(area, afterReach[i]);
  }
  for (std::size_t i = common; i < before.size(); ++i) AddToArea(area, beforeReach[i]);
  for (std::size_t i = common; i < after.size(); ++i) AddToArea(area, afterReach[i]);
  return area;
}

Area HoldWholePictures(Area area, const std::vector<DrawCommand>& commands,
                       const std::vector<SDL_Rect>& reach) {
  // Each pass can only grow the area, and a picture once held stays held.
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < commands.size() && !grew; ++i) {
      if (commands[i].kind != DrawCommand::Kind::Sprite) continue;
      for (const SDL_Rect& rect : area) {
        if (SDL_HasIntersection(&rect, &reach[i]) == SDL_FALSE) continue;
        SDL_Rect held;
        SDL_UnionRect(&rect, &reach[i], &held);
        if (SDL_RectEquals(&held, &rect)) continue;
        // This may erase or reallocate entries, leaving `rect` and the loop's iterators invalid,
        // so both loops stop at once and the scan starts over.
        AddToArea(area, reach[i]);
        grew = true;
        break;
      }
    }
  }
  return area;
}

}  // namespace sdl
