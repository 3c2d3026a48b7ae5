#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Keyboard.h"

namespace engine {
class GameObject;
}

namespace sdl {

// The on-screen keyboard of the window: an entry box over the screen with Done and Cancel.
// Its field takes the platform's text input, which raises the phone's own keyboard; on a
// desktop the user types into it directly. The answer lands at the start of the next frame.
class SdlKeyboard : public engine::Keyboard {
 public:
  SdlKeyboard() = default;
  SdlKeyboard(const SdlKeyboard&) = delete;
  SdlKeyboard& operator=(const SdlKeyboard&) = delete;

  void Open(const std::string& initialText) override;
  bool isActive() const override { return phase_ != Phase::Closed; }
  const std::string& text() const override { return text_; }
  engine::KeyboardStatus status() const override { return status_; }

  // The answers of the box's buttons, also given by scripts; false when nothing is open.
  bool Confirm(const std::string& text);
  bool Cancel();
  // The app lost the input focus: an open entry closes.
  void LoseFocus();

  // Called by the platform at the start of every frame.
  void BeginFrame();

 private:
  enum class Phase { Closed, Typing, Finished };
  struct PendingAnswer {
    engine::KeyboardStatus status = engine::KeyboardStatus::Done;
    std::string text;
  };

  bool Finish(engine::KeyboardStatus status, const std::string& text);
  void ShowBox();
  void RemoveBox();

  Phase phase_ = Phase::Closed;
  engine::KeyboardStatus status_ = engine::KeyboardStatus::Canceled;
  std::string text_;
  std::optional<PendingAnswer> pending_;
  engine::GameObject* box_ = nullptr;
  engine::Subscriptions buttons_;
};

}  // namespace sdl
