/*
 * Finds a clip's length as the latest track end, or 0 without tracks.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine::anim {

float AnimationClip::length() const {
  float length = 0.0f;
  for (const AnimationTrack& track : tracks) length = std::max(length, track.endTime());
  return length;
}

}  // namespace engine::anim
