#pragma once

namespace engine {
class GameObject;
}

namespace glint {

// The template of the menu "MainMenu", the hunt screen.
void BuildMainMenu(engine::GameObject& root);

}  // namespace glint
