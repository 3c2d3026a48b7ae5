#pragma once

namespace engine {
class GameObject;
}

namespace glint {

// The template of the panel "ExitPanel": confirm quits the app, cancel closes the panel.
void BuildExitPanel(engine::GameObject& root);

}  // namespace glint
