#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"

namespace glint {

// One entry of the sound catalogue: a name that callers use, the clips it picks from, and how
// its source plays them.
struct Sound {
  // The member names are also the names of the mixer's groups.
  enum class SoundGroup { Others = 0, Music = 1, Effects = 2 };

  std::string clipName = "default";
  SoundGroup group = SoundGroup::Others;
  // A missing clip (a file that could not be loaded) stays in its place as null.
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  // The entry's full level: its source's volume at set-up and the reference of the fades.
  float gain = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  // Each play is layered over what the source plays, instead of restarting it.
  bool canThisSoundOverlap = false;
  // Made by the audio manager's set-up; null before.
  engine::AudioSource* source = nullptr;
};

std::string_view SoundGroupName(Sound::SoundGroup group);

}  // namespace glint
