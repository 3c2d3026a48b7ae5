#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Fades and locks a whole subtree at once: its opacity multiplies into every widget below it,
// and its two flags let the subtree receive touches and make its controls usable.
class Group : public Component {
 public:
  explicit Group(float alpha = 1.0f) : alpha_(alpha) {}

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocksRaycasts);

  // The product of the opacities of every group on the object and above it.
  static float EffectiveAlpha(const GameObject& object);
  // No group on the object or above it forbids using its controls.
  static bool AllowsInteraction(const GameObject& object);

 private:
  float alpha_;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
