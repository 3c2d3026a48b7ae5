#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glint {

// The one button a toast may offer, such as the undo of what it reports.
struct ToastAction {
  std::string name;
  std::string textId;
  std::function<void()> onClick;
};

// Seconds a toast shows before it goes by itself.
inline constexpr float kToastSeconds = 4.0f;

// Shows the text under `textId` of the language tables in a short band centred on the place,
// an area of the screen that holds none of its controls, so that no tap is lost under it; it
// shows over every menu and goes by itself after a few seconds. A newer toast takes the place
// of the one shown. Its action, when tapped, runs once and closes the toast.
void ShowToast(const engine::GameObject& place, const std::string& textId,
               std::optional<ToastAction> action = std::nullopt);

// The name of the place a screen keeps clear for its toasts.
inline constexpr const char* kToastPlaceName = "ToastPlace";

// Shows the toast in the place the topmost screen keeps for toasts (a panel's before a
// menu's), or mid-screen over a screen that keeps none.
void ShowToastOnScreen(engine::Scene& scene, const std::string& textId);

}  // namespace glint
