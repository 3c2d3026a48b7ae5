#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The running hunt's panel: target, notes, phases, clock, Custom odds and the counter's limit.
void BuildHuntPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
