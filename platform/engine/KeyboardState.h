#pragma once

#include <optional>
#include <string>

#include "engine/Keyboard.h"

namespace engine {

// What every platform's keyboard shares: an answer given while typing lands at the start of
// the next frame, and a finished keyboard stays active for that one frame. Each platform
// opens its own entry and says how an answer is given.
class KeyboardState : public Keyboard {
 public:
  bool isActive() const final { return phase_ != Phase::Closed; }
  const std::string& text() const final { return text_; }
  KeyboardStatus status() const final { return status_; }

  // Called by the platform at the start of every frame.
  void BeginFrame();

 protected:
  // Typing starts over from the text; an answer that has not landed yet is dropped.
  void StartTyping(const std::string& initialText);
  // Queues the answer for the next frame. False, and nothing changes, unless the keyboard is
  // open for typing and has no answer yet.
  bool Answer(KeyboardStatus status, const std::string& text);

 private:
  enum class Phase { Closed, Typing, Finished };
  struct PendingAnswer {
    KeyboardStatus status = KeyboardStatus::Done;
    std::string text;
  };

  Phase phase_ = Phase::Closed;
  KeyboardStatus status_ = KeyboardStatus::Canceled;
  std::string text_;
  std::optional<PendingAnswer> pending_;
};

}  // namespace engine
