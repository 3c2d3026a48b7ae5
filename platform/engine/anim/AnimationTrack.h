#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine::anim {

// What a track moves on its target object.
enum class AnimatedProperty {
  // Displacement of the widget's rectangle from where its layout puts it (pixels, x and y).
  Offset,
  // Growth of the rectangle towards its bottom right (pixels), as a row that unfolds.
  Size,
  // The opacity of the object's Group.
  Opacity,
  // The tint of the object's Image, or else the colour of its Text.
  Color,
};

// A property's value, whatever its kind: x and y, an opacity in the first place, or r g b a.
using AnimatedValue = std::array<float, 4>;

struct Keyframe {
  float time = 0.0f;
  AnimatedValue value{};
};

// One property of one object over time, as keys joined by straight lines. The target is a
// path from the player's object ("" for that object itself, "Light" for a child).
class AnimationTrack {
 public:
  static AnimationTrack Offset(std::string target, std::vector<std::pair<float, ui::Vec2>> keys);
  static AnimationTrack Size(std::string target, std::vector<std::pair<float, ui::Vec2>> keys);
  static AnimationTrack Opacity(std::string target, std::vector<std::pair<float, float>> keys);
  static AnimationTrack Tint(std::string target, std::vector<std::pair<float, ui::Color>> keys);

  const std::string& target() const { return target_; }
  AnimatedProperty property() const { return property_; }
  // The time of the last key.
  float endTime() const;
  // The value at the time, held at the first key before it and at the last key after it.
  AnimatedValue Sample(float time) const;

 private:
  AnimationTrack(std::string target, AnimatedProperty property, std::vector<Keyframe> keys);

  std::string target_;
  AnimatedProperty property_;
  // In time order.
  std::vector<Keyframe> keys_;
};

}  // namespace engine::anim
