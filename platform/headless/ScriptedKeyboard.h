#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/KeyboardState.h"

namespace headless {

// An on-screen keyboard that a test or script answers: the answer lands at the start of the
// next frame, as a real keyboard's would.
class ScriptedKeyboard : public engine::KeyboardState {
 public:
  // Effects ("keyboard open TEXT", "keyboard done TEXT", "keyboard cancel") go to the event.
  explicit ScriptedKeyboard(engine::Event<const std::string&>& onEffect) : onEffect_(onEffect) {}

  void Open(const std::string& initialText) override;

  // Each returns false, and changes nothing, when no keyboard is open for typing.
  bool Confirm(const std::string& text);
  bool Cancel();

 private:
  bool Finish(engine::KeyboardStatus status, const std::string& text, const std::string& effect);

  engine::Event<const std::string&>& onEffect_;
};

}  // namespace headless
