#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The kept hunts: the running one, the others to resume or remove, and a new hunt.
void BuildHuntsPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
