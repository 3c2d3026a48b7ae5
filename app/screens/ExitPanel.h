#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "ExitPanel": confirm quits the app, cancel closes the panel.
void BuildExitPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
