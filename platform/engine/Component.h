#pragma once

#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace engine {

class GameObject;
class Scene;

// Behaviour attached to a scene object. Lifecycle: Awake when made, OnEnable when it becomes
// active, Start once before its first Update, Update each frame while active, OnDisable when
// hidden or destroyed, OnDestroy when destroyed (at the end of the frame).
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  GameObject& gameObject() const { return *gameObject_; }
  Scene& scene() const;
  bool isEnabled() const { return enabled_; }
  bool hasStarted() const { return started_; }

  // Routines of a component end when its object is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Lower runs earlier within a frame's update step.
  int executionOrder = 0;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool enabled_ = false;
  bool started_ = false;
};

}  // namespace engine
