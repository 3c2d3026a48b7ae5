#pragma once

namespace engine {
class GameObject;
}

namespace glint {

// The template of the menu "LoadingMenu", shown while the app boots.
void BuildLoadingMenu(engine::GameObject& root);

}  // namespace glint
