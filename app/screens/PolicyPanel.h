#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "PolicyPanel": the privacy policy, shipped with the app, on a page
// of its own. Its back button returns to the panel it was read from.
void BuildPolicyPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
