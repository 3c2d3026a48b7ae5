#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "PrivacyPanel", shown by the boot until the user accepts the
// privacy policy: read the policy, or accept it.
void BuildPrivacyPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
