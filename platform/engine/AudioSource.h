#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixerGroup.h"
#include "engine/AudioOutput.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

// Plays clips on the platform's output through one mixer group. Its own clip plays one voice
// at a time; one-shots are layered on top of it. Hiding or destroying the object silences it.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  float volume() const { return volume_; }
  // Held within 0 to 1; a playing voice follows at once.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
  // The group's level applies on top of the source's volume; null plays at the volume alone.
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  // Starts the own clip from its beginning; what it played before stops.
  void Play();
  // Plays the clip once over whatever already sounds.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip);
  // Silences the own clip and every one-shot.
  void Stop();
  bool isPlaying() const;

  void Update() override;
  void OnDisable() override;

 private:
  bool CanPlay(const AudioClip* clip) const;
  float EffectiveVolume() const;
  void PushVolume();

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  AudioMixerGroup* group_ = nullptr;
  Subscription groupGain_;
  VoiceId voice_ = 0;
  struct OneShot {
    VoiceId voice;
    // The clip stays loaded while it sounds.
    std::shared_ptr<const AudioClip> clip;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
