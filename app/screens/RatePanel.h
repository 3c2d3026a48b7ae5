#pragma once

namespace engine {
class GameObject;
}

namespace glint {

struct ScreenManagers;

// The template of the panel "RatePanel", offered after every third saved chain: rate the app
// in the store now, or later.
void BuildRatePanel(engine::GameObject& root, const ScreenManagers& managers);

}  // namespace glint
