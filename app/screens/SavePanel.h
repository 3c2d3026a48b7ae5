#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "SavePanel", opened when a hunt ends: shows the count being saved,
// takes the chain's name and saves it, or goes back to the hunt.
void BuildSavePanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
