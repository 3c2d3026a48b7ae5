#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"

namespace engine::anim {

// Plays keyframed clips on its object and the objects below it. Each clip has its own state
// (playhead, speed, playing), and several clips may play at once; every frame each playing
// clip moves its playhead and poses its targets.
class Animation : public Component {
 public:
  // Adds the clip under the name, replacing a clip of that name. The first clip added is the
  // one that Play() without a name plays.
  void AddClip(AnimationClip clip, std::string name);
  bool HasClip(std::string_view name) const { return FindState(name) != nullptr; }
  // Null when the player has no clip of that name.
  AnimationState* State(std::string_view name) { return FindState(name); }
  const AnimationState* State(std::string_view name) const { return FindState(name); }

  // Plays the clip from where its playhead stands; a clip played once that has run to its end
  // starts over. False, with a log line, when the player has no such clip.
  bool Play(std::string_view name);
  bool Play();
  // Any clip plays.
  bool isPlaying() const;

  void Update() override;

 private:
  AnimationState* FindState(std::string_view name) const;

  // States keep their addresses, so callers may hold them.
  std::vector<std::unique_ptr<AnimationState>> states_;
};

}  // namespace engine::anim
