/*
 * Connects a component to its scene's routine runner, naming the component as owner so that
 * StopAllRoutines can end its routines together.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

Scene& Component::scene() const { return gameObject_->scene(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // Refused with an empty handle; the routine never reaches the runner.
  if (!enabled_) {
    LogWarning("A routine can't start on the inactive object " + gameObject_->Path());
    return {};
  }
  return scene().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { scene().routines().Stop(handle); }

void Component::StopAllRoutines() { scene().routines().StopAllOwnedBy(this); }

}  // namespace engine
