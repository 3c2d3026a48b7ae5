#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace glint {

// One line per active object under `top` (itself included) that carries a widget:
// "path | kind | text | details".
std::vector<std::string> DumpWidgets(const engine::GameObject& top);

// The text the object shows: its field's or label's, else that of the first shown label below
// it (a button's caption). None when it shows no text at all.
std::optional<std::string> ShownText(const engine::GameObject& object);

// At most three decimals and no trailing zeros: 1, 0.6, 0.333.
std::string FormatDetailNumber(float value);

}  // namespace glint
