#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/Keyboard.h"

namespace headless {

// An on-screen keyboard that a test or script answers: the answer lands at the start of the
// next frame, as a real keyboard's would.
class ScriptedKeyboard : public engine::Keyboard {
 public:
  // Effects ("keyboard open TEXT", "keyboard done TEXT", "keyboard cancel") go to the event.
  explicit ScriptedKeyboard(engine::Event<const std::string&>& onEffect) : onEffect_(onEffect) {}

  void Open(const std::string& initialText) override;
  bool isActive() const override { return phase_ != Phase::Closed; }
  const std::string& text() const override { return text_; }
  engine::KeyboardStatus status() const override { return status_; }

  // Each returns false, and changes nothing, when no keyboard is open for typing.
  bool Confirm(const std::string& text);
  bool Cancel();

  // Called by the platform at the start of every frame.
  void BeginFrame();

 private:
  enum class Phase { Closed, Typing, Finished };
  struct PendingAnswer {
    engine::KeyboardStatus status = engine::KeyboardStatus::Done;
    std::string text;
  };

  bool Finish(engine::KeyboardStatus status, const std::string& text, const std::string& effect);

  engine::Event<const std::string&>& onEffect_;
  Phase phase_ = Phase::Closed;
  engine::KeyboardStatus status_ = engine::KeyboardStatus::Canceled;
  std::string text_;
  std::optional<PendingAnswer> pending_;
};

}  // namespace headless
