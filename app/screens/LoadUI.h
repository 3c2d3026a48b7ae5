#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ProgressBar;
class Text;
}  // namespace engine::ui

namespace glint {

// The loading screen: follows the boot progress with a bar that never moves backwards and at
// most `speed` units a second, shows the app's version and the sign-in errors, and the way to
// work offline when a first sign-in keeps failing.
class LoadUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::Text* versionText = nullptr;
    engine::ui::Text* errorText = nullptr;
    engine::ui::ProgressBar* bar = nullptr;
    // Shown once the boot offers to work offline.
    engine::GameObject* workOffline = nullptr;
  };

  explicit LoadUI(Fields fields) : fields_(fields) {}

  // Subscribes at once: boot announces its first steps in the frame the screen opens.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void UpdateUI(float value);
  void Error(bool value);
  void ErrorReconnect(bool value);

  float speed = 1.0f;

 private:
  void ShowError(const char* textId);

  Fields fields_;
  float currentValue_ = 0.1f;
  float valueToAchieve_ = 0.0f;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
