#pragma once

#include <functional>

#include "engine/Component.h"

namespace glint {

// The scene component on which managers run their timed routines. The first host stays; a
// later duplicate removes its own object.
class RoutinesSingleton : public engine::Component {
 public:
  static RoutinesSingleton* Instance();

  void Awake() override;
  void OnDestroy() override;

  engine::RoutineHandle RunRoutine(const std::function<engine::Routine()>& factory);
  void InvokeMethod(std::function<void()> method, float delay);
  static engine::Routine MethodDelay(std::function<void()> method, float delay);
};

}  // namespace glint
