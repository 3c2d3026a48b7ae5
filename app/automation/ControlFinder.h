#pragma once

#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glint {

// Finds a control the way scripts name it: NAME matches the last segments of an object's path
// ("chain1", "GameUI/chain1", "MainMenu/GameUI/chain1"); the first match, depth first, that is
// active and visible (every enclosing group has opacity above 0) wins.
engine::GameObject* FindControl(engine::Scene& scene, std::string_view name);

// Active in the hierarchy and not faded out by any group above it.
bool IsShown(const engine::GameObject& object);
// A control that can be used now: a pointer target that allows it.
bool IsUsable(const engine::GameObject& object);

}  // namespace glint
