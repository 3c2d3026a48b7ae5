#pragma once

#include <string>

namespace engine {

enum class KeyboardStatus {
  // Open for typing.
  Visible,
  // The user confirmed the text.
  Done,
  // The user dismissed the keyboard.
  Canceled,
  // The keyboard closed because the app lost the input focus.
  LostFocus,
};

// The platform's on-screen keyboard: one plain single-line text entry at a time, in the default
// layout, without autocorrection. The platform reports the user's answer at the start of a
// frame; a keyboard that finished stays active for that one frame, so code that polls once a
// frame sees the outcome exactly once.
class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // Opens the keyboard with an initial text, replacing an entry still in progress.
  virtual void Open(const std::string& initialText) = 0;
  // The captions of the keys that confirm and dismiss the entry, in the app's language, for a
  // keyboard that draws its own keys.
  virtual void SetCaptions(const std::string& /*confirm*/, const std::string& /*cancel*/) {}
  // Open for typing, or finished in the current frame.
  virtual bool isActive() const = 0;
  // The text typed so far, or the confirmed text once done.
  virtual const std::string& text() const = 0;
  virtual KeyboardStatus status() const = 0;
};

}  // namespace engine
