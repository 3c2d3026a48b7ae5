#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/KeyboardState.h"

namespace engine {
class GameObject;
class Scene;
namespace ui {
class EventSystem;
}
}  // namespace engine

namespace sdl {

// The on-screen keyboard of the window: an entry box over the screen, a card with its title,
// the field, and Done and Cancel.
// Its field takes the platform's text input, which raises the phone's own keyboard; on a
// desktop the user types into it directly. The answer lands at the start of the next frame.
class SdlKeyboard : public engine::KeyboardState {
 public:
  SdlKeyboard() = default;
  SdlKeyboard(const SdlKeyboard&) = delete;
  SdlKeyboard& operator=(const SdlKeyboard&) = delete;

  void Open(const std::string& initialText) override;
  void SetCaptions(const engine::KeyboardCaptions& captions) override { captions_ = captions; }
  void SetLook(const engine::KeyboardLook& look) override { look_ = look; }
  // Where the entry box is drawn and which focus its field takes; null while no engine runs.
  void Attach(engine::Scene* scene, engine::ui::EventSystem* events);

  // The answers of the box's buttons, also given by scripts; false when nothing is open.
  bool Confirm(const std::string& text);
  bool Cancel();
  // The app lost the input focus: an open entry closes.
  void LoseFocus();

 private:
  bool Finish(engine::KeyboardStatus status, const std::string& text);
  void ShowBox();
  void RemoveBox();

  engine::Scene* scene_ = nullptr;
  engine::ui::EventSystem* events_ = nullptr;
  engine::GameObject* box_ = nullptr;
  engine::Subscriptions buttons_;
  engine::KeyboardCaptions captions_{"", "Done", "Cancel"};
  engine::KeyboardLook look_;
};

}  // namespace sdl
