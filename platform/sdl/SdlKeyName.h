#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace sdl {

// The engine's name of a key that went down (see engine/KeyName.h), or none for a key that has
// no name there. "+" typed with shift on the "=" key is "plus", without the shift.
std::optional<std::string> KeyName(const SDL_Keysym& key);

}  // namespace sdl
