/*
 * Ties a target's usability to its groups, and has the event system forget it before its own
 * disable hook runs.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/Engine.h"
#include "engine/ui/Group.h"

namespace engine::ui {

bool PointerTarget::IsInteractable() const { return Group::AllowsInteraction(gameObject()); }

void PointerTarget::OnDisable() {
  if (Engine* engine = Engine::TryCurrent()) engine->ui().events().Forget(*this);
  OnTargetDisable();
}

}  // namespace engine::ui
