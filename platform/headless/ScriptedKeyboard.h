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
  void SetCaptions(const engine::KeyboardCaptions& captions) override { captions_ = captions; }
  // The captions the app last gave the box and its keys; empty until it gives any.
  const std::string& title() const { return captions_.title; }
  const std::string& confirmCaption() const { return captions_.confirm; }
  const std::string& cancelCaption() const { return captions_.cancel; }

  // Each returns false, and changes nothing, when no keyboard is open for typing.
  bool Confirm(const std::string& text);
  bool Cancel();

 private:
  bool Finish(engine::KeyboardStatus status, const std::string& text, const std::string& effect);

  engine::Event<const std::string&>& onEffect_;
  engine::KeyboardCaptions captions_;
};

}  // namespace headless
