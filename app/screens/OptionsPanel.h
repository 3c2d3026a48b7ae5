#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "OptionsPanel": language, sound effects, odds view, tutorial,
// the maker's accounts, rating, privacy policy and the player identifier.
void BuildOptionsPanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
