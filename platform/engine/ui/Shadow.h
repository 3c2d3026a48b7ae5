#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A drop shadow: the shape of the object's image, in the shadow's colour, drawn behind it and
// moved by the effect distance (canvas pixels, y down).
class Shadow : public Component {
 public:
  explicit Shadow(Vec2 effectDistance = {4.0f, 4.0f}, Color color = Color::Black().WithAlpha(0.4f))
      : effectDistance_(effectDistance), color_(color) {}

  Vec2 effectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vec2 effectDistance);
  Color color() const { return color_; }

 private:
  Vec2 effectDistance_;
  Color color_;
};

// What the object's active shadow draws behind its rectangle, if it has one and its image is
// opaque.
std::optional<DrawCommand> ShadowCommand(const GameObject& object, const Rect& rect, float alpha,
                                         const std::optional<Rect>& clip);

}  // namespace engine::ui
