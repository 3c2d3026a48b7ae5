#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioMixerGroup.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

namespace glint {

// A one-shot player: it plays one clip on the audio source of its own object and removes that
// object once the clip has ended.
class AudioElement : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  void SetAudioElementAndPlay(std::shared_ptr<const engine::AudioClip> clip, float volume,
                              float pitch, bool loop, engine::AudioMixerGroup* group);

 private:
  engine::AudioSource* source = nullptr;
};

}  // namespace glint
