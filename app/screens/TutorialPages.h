#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace glint {

// Adds the first-run tutorial to the hunt screen: the overlay as the screen's topmost layer,
// with its next, previous and skip controls, and the tutorial component on the screen's
// header, which hosts it.
void AddTutorial(engine::GameObject& huntScreen, engine::GameObject& header);

// Registers the tutorial's page templates.
void RegisterTutorialPages(engine::Engine& engine);

}  // namespace glint
