#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextStyle.h"

namespace engine {
class Scene;
}

namespace engine::ui {

// The state of an editable field's text: a one-line field is scrolled to keep the caret in view
// while it has the focus. Caret and selection count code points.
struct TextEdit {
  bool focused = false;
  std::size_t caret = 0;
  std::size_t selectionStart = 0;
  std::size_t selectionEnd = 0;

  bool operator==(const TextEdit&) const = default;
};

// One thing to draw, in canvas pixels, with the opacity of its groups already applied.
struct DrawCommand {
  enum class Kind { Fill, Sprite, Text };
  Kind kind = Kind::Fill;
  Rect rect = {};
  Color color = {};
  // Fill: rounded corners.
  float cornerRadius = 0.0f;
  // Sprite.
  std::string sprite = {};
  ImageScale scale = ImageScale::Stretch;
  // Text; an editable field's also its caret and selection.
  std::string text = {};
  TextStyle style = {};
  std::optional<TextEdit> edit = {};
  // Only the part inside this rectangle is drawn.
  std::optional<Rect> clip = {};

  bool operator==(const DrawCommand&) const = default;
};

// Everything visible in the scene, back to front: objects depth first, and on one object its
// shadow, its image, then its progress bar, then its text. Fully transparent subtrees are left out.
std::vector<DrawCommand> BuildDrawList(Scene& scene);

}  // namespace engine::ui
