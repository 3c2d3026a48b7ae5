/*
 * Holds a subtree's opacity and touch flags, and combines them on request by climbing from an
 * object to the root, so nothing is cached when objects move.
 */
#include "engine/ui/Group.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine::ui {

void Group::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  scene().MarkDirty();
}

void Group::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  scene().MarkDirty();
}

// The hit test reads this flag afresh each time, so the scene is not marked dirty.
void Group::SetBlocksRaycasts(bool blocksRaycasts) { blocksRaycasts_ = blocksRaycasts; }

float Group::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  // A group at 0.5 inside another at 0.5 gives 0.25.
  for (const GameObject* node = &object; node != nullptr; node = node->parent())
    if (const auto* group = node->GetComponent<Group>()) alpha *= group->alpha();
  return alpha;
}

bool Group::AllowsInteraction(const GameObject& object) {
  for (const GameObject* node = &object; node != nullptr; node = node->parent())
    if (const auto* group = node->GetComponent<Group>(); group && !group->interactable())
      return false;
  return true;
}

}  // namespace engine::ui
