#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/InputEvents.h"

namespace engine {

// Keys are named in lower case: a letter or a digit, "space", "enter", "plus", "minus", "up",
// "down", "left", "right", "tab", "backspace", "delete", "insert", "home", "end", "pageup",
// "pagedown", or "f1" to "f24"; after any of the modifiers "ctrl+", "alt+" and "shift+", which
// the canonical form writes in that order ("ctrl+shift+z").

// The canonical form of a key name written in any case, with blanks around its parts and its
// modifiers in any order; none when it names no key.
std::optional<std::string> CanonicalKeyName(std::string_view written);

// The canonical name of a base key with the modifiers held.
std::string KeyNameWith(std::string_view baseKey, bool ctrl, bool alt, bool shift);

struct FrameInput;

// The editing key a key press is for the focused text field, by its canonical name
// ("shift+left" selects, "ctrl+v" pastes); none for a key that edits nothing.
std::optional<EditKey> EditKeyFor(std::string_view keyName);

// Adds the key press as a keyboard sends it: also as an editing key for the focused text field
// when it is one.
void AddKeyPress(FrameInput& input, KeyPress key);

}  // namespace engine
