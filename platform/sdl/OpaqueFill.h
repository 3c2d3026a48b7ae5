#pragma once

#include <SDL.h>

#include <optional>

#include "engine/ui/DrawList.h"

namespace sdl {

// The window pixels an opaque fill paints with its own colour and nothing else, so whatever was
// drawn there before it can be left out: a draw hidden under a card costs nothing.
class OpaqueFill {
 public:
  // Null unless the command is a fill of a fully opaque colour that covers some pixel whole.
  static std::optional<OpaqueFill> Of(const engine::ui::DrawCommand& command, float scale);

  // Every pixel of the rectangle (window pixels) is painted over.
  bool Covers(const SDL_Rect& rect) const;

 private:
  OpaqueFill(SDL_Rect box, int radius, SDL_Rect clip) : box_(box), radius_(radius), clip_(clip) {}
  bool CoversPixel(int x, int y) const;

  // The pixels painted whole, corners aside; rounded corners cut `radius_` pixels into it.
  SDL_Rect box_;
  int radius_;
  // The fill paints nothing outside its clip.
  SDL_Rect clip_;
};

}  // namespace sdl
