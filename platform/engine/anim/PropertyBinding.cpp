/*
 * Looks the target up anew on each call, then writes the value to the widget that holds the
 * property. Opacity and colour are set outright, while offsets and sizes are added to a resting
 * layout that the binding remembers between calls.
 */
#include "engine/anim/PropertyBinding.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::anim {

void PropertyBinding::Apply(GameObject& playerObject, const AnimatedValue& value) {
  GameObject* target = Resolve(playerObject);
  if (target == nullptr) {
    WarnOnce("The animated object \"" + target_ + "\" is not under " + playerObject.Path());
    return;
  }
  bool applied = false;
  switch (property_) {
    case AnimatedProperty::Offset:
      applied = ApplyOffset(*target, {value[0], value[1]}, false);
      break;
    case AnimatedProperty::Size:
      applied = ApplyOffset(*target, {value[0], value[1]}, true);
      break;
    case AnimatedProperty::Opacity:
      applied = ApplyOpacity(*target, value[0]);
      break;
    case AnimatedProperty::Color:
      applied = ApplyColor(*target, value);
      break;
  }
  if (!applied) WarnOnce(target->Path() + " has no widget for its animated property");
}

GameObject* PropertyBinding::Resolve(GameObject& playerObject) {
  return target_.empty() ? &playerObject : playerObject.FindChild(target_);
}

// rest_ is the layout without this binding's value, and written_ is what it last set; a current
// layout that differs from written_ was moved from outside, by another binding on the same widget
// for instance. With a rest of 10 and a value of 5 it writes 15; if the widget is then found at
// 35, the difference of 20 raises the rest to 30, and the same 5 gives 35 again.
bool PropertyBinding::ApplyOffset(GameObject& target, ui::Vec2 value, bool bottomRightOnly) {
  auto* placed = target.GetComponent<ui::RectTransform>();
  if (placed == nullptr) return false;
  const ui::Layout current = placed->layout();
  if (!rest_) {
    rest_ = current;
  } else if (current != written_) {
    // Someone else moved the widget since: the move stays, under the animation.
    rest_->anchorMin = current.anchorMin;
    rest_->anchorMax = current.anchorMax;
    rest_->offsetMin = rest_->offsetMin + (current.offsetMin - written_.offsetMin);
    rest_->offsetMax = rest_->offsetMax + (current.offsetMax - written_.offsetMax);
  }
  written_ = *rest_;
  // A size leaves the top left where it is and moves only the bottom right.
  if (!bottomRightOnly) written_.offsetMin = written_.offsetMin + value;
  written_.offsetMax = written_.offsetMax + value;
  if (written_ != current) placed->SetLayout(written_);
  return true;
}

bool PropertyBinding::ApplyOpacity(GameObject& target, float alpha) {
  auto* group = target.GetComponent<ui::Group>();
  if (group == nullptr) return false;
  group->SetAlpha(alpha);
  return true;
}

bool PropertyBinding::ApplyColor(GameObject& target, const AnimatedValue& value) {
  const ui::Color color{value[0], value[1], value[2], value[3]};
  if (auto* image = target.GetComponent<ui::Image>()) {
    image->SetColor(color);
    return true;
  }
  if (auto* text = target.GetComponent<ui::Text>()) {
    text->SetColor(color);
    return true;
  }
  return false;
}

void PropertyBinding::WarnOnce(const std::string& problem) {
  // Apply runs every frame while a clip plays; one flag covers both kinds of problem, so only the
  // first is logged.
  if (warned_) return;
  warned_ = true;
  LogWarning(problem);
}

}  // namespace engine::anim
