#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "audio/SoundCatalogue.h"
#include "engine/AudioMixer.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "frame/SingletonAsset.h"

namespace glint {

// Plays the catalogue's sounds by name, one audio source per entry on the main listener's
// object, routed through the mixer group of the entry's group. The effects switch of the
// options silences every sound but "Music"; the mixer's "Effects" and "Music" parameters set
// the levels of those groups; one fade at a time ramps an entry's volume.
class AudioManager : public SingletonAsset<AudioManager> {
 public:
  // Whether sound effects are on: the options' switch, asked on every play.
  using EffectsSwitch = std::function<bool()>;

  AudioManager(SoundCatalogue catalogue, EffectsSwitch fxValue,
               std::uint32_t seed = std::random_device{}());

  void OnCreate() override;
  void OnBegin() override;

  // Makes sure the entries' sources exist; false when the scene has no listener yet.
  bool Setup();
  void Play(const std::string& clipName);
  // Not affected by the effects switch.
  void Stop(const std::string& clipName);
  // 0 dB when on, -80 dB when off.
  void SetVolumeEffects(bool volume);
  // A linear level: 1 is 0 dB, 0 is -80 dB.
  void SetVolumeMusic(float volume);
  // Applies the options' effects switch to the mixer.
  void ValuesAreSet();

  // Durations are held within 0.2 to 10 seconds and percentages (of the entry's gain) within
  // 0 to 100. Only one fade of these two kinds runs at a time, on any entry.
  void FadeOutVolume(const std::string& clipName, float duration, float fadeOutPercentage = 100);
  void FadeInVolume(const std::string& clipName, float duration, float fadeInPercentage = 100);
  // A 1-second fade-out by the percentage, then, `duration` seconds after its start, a
  // 1-second fade-in by the same percentage.
  void FadeOutFadeIn(const std::string& clipName, float duration, float fadePercentage = 50);

  const std::vector<Sound>& catalogue() const { return sounds; }
  engine::AudioMixer& audioMixer() { return mixer; }

 private:
  enum class FadeDirection { Out, In };

  Sound* Find(const std::string& clipName);
  void BuildSources(engine::GameObject& container);
  void StartFade(const std::string& clipName, float duration, float percentage,
                 FadeDirection direction);
  // Reads the entry's source at every step: it may be rebuilt, or gone, while the ramp runs.
  engine::Routine FadeVolume(Sound& sound, float clipGain, float duration, float fadeMagnitude);
  engine::Routine FadeOutThenIn(std::string clipName, float duration, float fadePercentage);

  engine::AudioMixer mixer;
  engine::GameObject* audioSourcesContainer = nullptr;
  std::vector<Sound> sounds;
  bool isFading = false;
  EffectsSwitch fxValue_;
  std::mt19937 random_;
  // Lets go of the entries' sources when the object that carries them is destroyed.
  engine::Subscription sourcesWatch_;
};

}  // namespace glint
