/*
 * Registers one component in the current FrameState as the host for timed routines, so code
 * without a component of its own can start them through Instance(). Awake claims the entry and
 * OnDestroy gives it back; outside that span Instance() has no host to return.
 */
#include "frame/RoutinesSingleton.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "frame/FrameState.h"

namespace glint {

RoutinesSingleton* RoutinesSingleton::Instance() { return FrameState::Current().routinesHost; }

void RoutinesSingleton::Awake() {
  FrameState& state = FrameState::Current();
  if (state.routinesHost != nullptr && state.routinesHost != this) {
    scene().Destroy(gameObject());
    return;
  }
  state.routinesHost = this;
}

void RoutinesSingleton::OnDestroy() {
  FrameState& state = FrameState::Current();
  // A duplicate removed by Awake never held the entry, so its end must leave the first host
  // registered.
  if (state.routinesHost == this) state.routinesHost = nullptr;
}

engine::RoutineHandle RoutinesSingleton::RunRoutine(
    const std::function<engine::Routine()>& factory) {
  return StartRoutine(factory());
}

void RoutinesSingleton::InvokeMethod(std::function<void()> method, float delay) {
  StartRoutine(MethodDelay(std::move(method), delay));
}

// Both parameters are taken by value so that the coroutine frame owns them across the wait; a
// reference could dangle once InvokeMethod has returned.
engine::Routine RoutinesSingleton::MethodDelay(std::function<void()> method, float delay) {
  co_await engine::WaitSeconds(delay);
  method();
}

}  // namespace glint
