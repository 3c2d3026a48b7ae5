#pragma once

#include <optional>
#include <string>

#include "engine/anim/AnimationTrack.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::anim {

// Writes one track's values into its target's widgets. Offsets and sizes are measured from the
// layout the widget had when first animated, and a move made by anything else in between is
// kept, so they add to other moves and a return to 0 restores the layout exactly. Every write
// is skipped when nothing changes, so a resting animation does not redraw the screen.
class PropertyBinding {
 public:
  explicit PropertyBinding(const AnimationTrack& track)
      : target_(track.target()), property_(track.property()) {}

  void Apply(GameObject& playerObject, const AnimatedValue& value);

 private:
  GameObject* Resolve(GameObject& playerObject);
  bool ApplyOffset(GameObject& target, ui::Vec2 value, bool bottomRightOnly);
  bool ApplyOpacity(GameObject& target, float alpha);
  bool ApplyColor(GameObject& target, const AnimatedValue& value);
  void WarnOnce(const std::string& problem);

  std::string target_;
  AnimatedProperty property_;
  // The layout at an offset or size of 0, and the layout last written.
  std::optional<ui::Layout> rest_;
  ui::Layout written_;
  bool warned_ = false;
};

}  // namespace engine::anim
