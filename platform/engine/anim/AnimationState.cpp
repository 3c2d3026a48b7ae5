/*
 * Moves one clip's playhead and writes its sampled tracks to their targets through bindings kept
 * in track order.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>

namespace engine::anim {

// length_ is measured on the stored clip_, since the argument has been moved from by then; clip_
// must stay declared before length_.
AnimationState::AnimationState(std::string name, AnimationClip clip)
    : wrapMode(clip.wrapMode),
      name_(std::move(name)),
      clip_(std::move(clip)),
      length_(clip_.length()) {
  bindings_.reserve(clip_.tracks.size());
  for (const AnimationTrack& track : clip_.tracks) bindings_.emplace_back(track);
}

bool AnimationState::AtEndOfTravel() const { return speed < 0.0f ? time <= 0.0f : time >= length_; }

void AnimationState::Advance(float seconds) {
  time += speed * seconds;
  // Speed 0 never counts as arriving, so a clip paused at an end stays enabled.
  if (wrapMode == WrapMode::Once && speed != 0.0f && AtEndOfTravel()) {
    time = std::clamp(time, 0.0f, length_);
    enabled = false;
  }
}

void AnimationState::ApplyPose(GameObject& playerObject) {
  const float at = std::clamp(time, 0.0f, length_);
  for (std::size_t i = 0; i < bindings_.size(); ++i)
    bindings_[i].Apply(playerObject, clip_.tracks[i].Sample(at));
}

}  // namespace engine::anim
