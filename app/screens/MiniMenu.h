#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the menu "MiniMenu": the small counter, drawn by the hunt screen's own
// counter component, with + and − and the way back to the hunt screen.
void BuildMiniMenu(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
