#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The templates of the panels "GameListPanel" and "ModeListPanel": every game, or every method
// of the selected game, as a button named after it, the selected one marked. A pick goes
// through the same selection operations as the cycling buttons, then the list closes.
void BuildGameListPanel(engine::GameObject& root, const ScreenManagers& managers);
void BuildModeListPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
