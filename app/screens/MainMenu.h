#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the menu "MainMenu", the hunt screen.
void BuildMainMenu(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
