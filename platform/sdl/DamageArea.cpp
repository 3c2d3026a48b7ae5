#include "sdl/DamageArea.h"

#include <algorithm>

namespace sdl {

using engine::ui::DrawCommand;

SDL_Rect ChangedArea(const std::vector<DrawCommand>& before,
                     const std::vector<SDL_Rect>& beforeReach,
                     const std::vector<DrawCommand>& after,
                     const std::vector<SDL_Rect>& afterReach) {
  SDL_Rect area{0, 0, 0, 0};
  const auto add = [&area](const SDL_Rect& reach) { SDL_UnionRect(&area, &reach, &area); };
  const std::size_t common = std::min(before.size(), after.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (before[i] == after[i] && SDL_RectEquals(&beforeReach[i], &afterReach[i])) continue;
    add(beforeReach[i]);
    add(afterReach[i]);
  }
  for (std::size_t i = common; i < before.size(); ++i) add(beforeReach[i]);
  for (std::size_t i = common; i < after.size(); ++i) add(afterReach[i]);
  return area;
}

SDL_Rect HoldWholePictures(SDL_Rect area, const std::vector<DrawCommand>& commands,
                           const std::vector<SDL_Rect>& reach) {
  // Each pass can only grow the area, and a picture once held stays held.
  for (bool grew = !SDL_RectEmpty(&area); grew;) {
    grew = false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      if (commands[i].kind != DrawCommand::Kind::Sprite || !SDL_HasIntersection(&area, &reach[i]))
        continue;
      SDL_Rect grown;
      SDL_UnionRect(&area, &reach[i], &grown);
      if (SDL_RectEquals(&grown, &area)) continue;
      area = grown;
      grew = true;
    }
  }
  return area;
}

}  // namespace sdl
