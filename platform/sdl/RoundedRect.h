#pragma once

#include <SDL.h>

#include <vector>

namespace sdl {

// Triangles of a filled rectangle with rounded corners and a soft one-pixel edge, so shapes
// look smooth even on a renderer without antialiasing.
void BuildRoundedRect(const SDL_FRect& rect, float radius, SDL_Color color,
                      std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

}  // namespace sdl
