#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"

namespace engine::anim {

// What a clip does when its playhead reaches an end.
enum class WrapMode {
  // Stops there, in the end pose.
  Once,
  // Holds the end pose while the playhead runs on beyond it, so a caller can tell that the run
  // has completed.
  ClampForever,
};

// A keyframed animation of widget properties.
struct AnimationClip {
  std::string name;
  std::vector<AnimationTrack> tracks;
  WrapMode wrapMode = WrapMode::Once;

  // Seconds: the time of the last key of any track.
  float length() const;
};

}  // namespace engine::anim
