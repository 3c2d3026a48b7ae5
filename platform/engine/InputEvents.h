#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/Rect.h"

namespace engine {

// One pointer event in canvas pixels. Mouse and touch come as the same single pointer; a turn
// of the mouse wheel comes as a scroll at the mouse's position.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Scroll };
  Kind kind = Kind::Down;
  ui::Vec2 position;
  // Scroll: wheel notches, y positive away from the user.
  ui::Vec2 wheel{};
};

// Editing keys delivered to the focused text field. The Select kinds move the caret as their
// plain kinds do and carry the selection along (shift held).
enum class EditKey {
  Backspace,
  Enter,
  Delete,
  Left,
  Right,
  Home,
  End,
  SelectLeft,
  SelectRight,
  SelectHome,
  SelectEnd,
  SelectAll,
  Copy,
  Cut,
  Paste,
};

// An editing key as it came among the typed text: after the first `typedBefore` bytes of the
// frame's text, so that a key and a letter pressed within one frame keep their order.
struct EditKeyPress {
  EditKey key = EditKey::Enter;
  std::size_t typedBefore = 0;

  bool operator==(const EditKeyPress&) const = default;
};

// Where a caret move goes, by one code point or to an end of the text.
enum class CaretMove { Left, Right, Home, End };

// A key that went down, by its name (see KeyName.h).
struct KeyPress {
  std::string name;
  // Sent again by the system while the key is held.
  bool repeat = false;
};

}  // namespace engine
