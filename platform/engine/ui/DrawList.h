#pragma once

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
  // Text: a caret follows the text of a focused field.
  std::string text = {};
  TextStyle style = {};
  bool caret = false;
  // Only the part inside this rectangle is drawn.
  std::optional<Rect> clip = {};

  bool operator==(const DrawCommand&) const = default;
};

// Everything visible in the scene, back to front: objects depth first, and on one object its
// shadow, its image, then its progress bar, then its text. Fully transparent subtrees are left out.
std::vector<DrawCommand> BuildDrawList(Scene& scene);

}  // namespace engine::ui
