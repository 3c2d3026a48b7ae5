#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PropertyBinding.h"

namespace engine {
class GameObject;
}

namespace engine::anim {

// One clip on a player: its playhead, its speed and whether it plays. The playhead may be set
// anywhere, also before 0 or past the length; the pose is the clip's at the nearest end.
class AnimationState {
 public:
  AnimationState(std::string name, AnimationClip clip);

  const std::string& name() const { return name_; }
  const AnimationClip& clip() const { return clip_; }
  float length() const { return length_; }

  // Seconds; moves by speed times the frame's time while the clip plays.
  float time = 0.0f;
  // Negative plays backwards; 0 rests where the playhead is.
  float speed = 1.0f;
  // The clip plays: its playhead moves and its pose is applied every frame.
  bool enabled = false;
  // From the clip; a player's user may change how this state ends.
  WrapMode wrapMode;

  // Ran to the end it was heading for (the start when playing backwards).
  bool AtEndOfTravel() const;
  void Advance(float seconds);
  void ApplyPose(GameObject& playerObject);

 private:
  std::string name_;
  AnimationClip clip_;
  float length_;
  std::vector<PropertyBinding> bindings_;
};

}  // namespace engine::anim
