#pragma once

namespace engine {
class GameObject;
}

namespace glint {

// The name of the chain list's scroll view, which the rows' sliding cards hand vertical
// drags to.
inline constexpr const char* kChainScrollName = "ChainScroll";

// The template of the menu "ChainMenu": the saved chains, the way back to the hunt and the
// delete-mode control.
void BuildChainMenu(engine::GameObject& root);

}  // namespace glint
