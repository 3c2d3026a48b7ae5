#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace glint {

// The one button a toast may offer, such as the undo of what it reports.
struct ToastAction {
  std::string name;
  std::string textId;
  std::function<void()> onClick;
};

// Seconds a toast shows before it goes by itself.
inline constexpr float kToastSeconds = 4.0f;

// Shows the text under `textId` of the language tables in a short band near the bottom of the
// screen, over every menu, that goes by itself after a few seconds; a newer toast takes the
// place of the one shown. Its action, when tapped, runs once and closes the toast.
void ShowToast(engine::Scene& scene, const std::string& textId,
               std::optional<ToastAction> action = std::nullopt);

}  // namespace glint
