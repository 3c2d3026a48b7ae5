#pragma once

#include <string_view>
#include <vector>

namespace sdl {

// The X11 keysyms of a key the engine names (engine/KeyName.h): the main key and its keypad
// twin where there is one; none for a name with modifiers or one X has no plain key for.
std::vector<unsigned> X11KeysymsOf(std::string_view name);

}  // namespace sdl
