#pragma once

#include <SDL.h>

namespace sdl {

// The smallest box holding every pixel of a surface that is not fully transparent, empty when
// there is none (the whole surface when it has no alpha channel of 32 bits a pixel). Drawn with
// blending, the pixels outside it leave the window as it was.
SDL_Rect VisibleBox(const SDL_Surface& surface);

}  // namespace sdl
