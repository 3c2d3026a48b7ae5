#pragma once

#include <string>

#include "engine/ui/Color.h"

namespace engine {

// The texts of a keyboard that draws its own entry box, in the app's language: what the entry
// is for, and the keys that confirm and dismiss it.
struct KeyboardCaptions {
  std::string title;
  std::string confirm;
  std::string cancel;
};

// The colours of that box, so that it looks like the app's own cards.
struct KeyboardLook {
  ui::Color veil = ui::Color::Hex(0x000000, 0.6f);
  ui::Color card = ui::Color::Hex(0x1E2430);
  ui::Color field = ui::Color::Hex(0x2C3444);
  ui::Color text = ui::Color::White();
  ui::Color confirm = ui::Color::Hex(0x4F8CFF);
  ui::Color onConfirm = ui::Color::White();
  ui::Color cancel = ui::Color::Hex(0x3A4356);
};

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
  // For a keyboard that draws its own entry box: its texts, given before each opening, and its
  // colours.
  virtual void SetCaptions(const KeyboardCaptions& /*captions*/) {}
  virtual void SetLook(const KeyboardLook& /*look*/) {}
  // Open for typing, or finished in the current frame.
  virtual bool isActive() const = 0;
  // The text typed so far, or the confirmed text once done.
  virtual const std::string& text() const = 0;
  virtual KeyboardStatus status() const = 0;
};

}  // namespace engine
