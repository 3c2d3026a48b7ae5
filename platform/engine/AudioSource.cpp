/*
 * Plays a clip and layered one-shots as voices of the platform's output and keeps their ids to
 * stop or adjust them. Play and PlayOneShot pass through CanPlay first; changes of the source's or
 * the group's level go through PushVolume to the voices still held.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
AudioOutput& Output() { return Engine::Current().platform().audio(); }
}  // namespace

void AudioSource::SetVolume(float volume) {
  const float held = std::clamp(volume, 0.0f, 1.0f);
  if (held == volume_) return;
  volume_ = held;
  PushVolume();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
  group_ = group;
  // Listens to the group so that a change of its level also reaches voices already sounding.
  groupGain_ = group_ != nullptr ? group_->onGainChanged.Subscribe([this] { PushVolume(); })
                                 : Subscription();
  PushVolume();
}

void AudioSource::Play() {
  if (!CanPlay(clip_.get())) return;
  // Stopped first, because its id is about to be overwritten and the voice could then no longer be
  // reached.
  Output().Stop(voice_);
  voice_ = Output().Start(*clip_, {EffectiveVolume(), pitch_, loop_});
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip) {
  if (!CanPlay(clip.get())) return;
  const VoiceId voice = Output().Start(*clip, {EffectiveVolume(), pitch_, false});
  if (voice == 0) return;
  oneShots_.push_back({voice, clip});
}

void AudioSource::Stop() {
  AudioOutput& output = Output();
  // Zeroed as it is stopped, so that isPlaying and PushVolume see no voice afterwards.
  output.Stop(std::exchange(voice_, 0));
  for (const OneShot& shot : oneShots_) output.Stop(shot.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const AudioOutput& output = Output();
  if (voice_ != 0 && output.IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& shot) { return output.IsPlaying(shot.voice); });
}

void AudioSource::Update() {
  const AudioOutput& output = Output();
  // Dropping an ended one-shot also lets go of its clip.
  std::erase_if(oneShots_, [&](const OneShot& shot) { return !output.IsPlaying(shot.voice); });
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanPlay(const AudioClip* clip) const {
  if (clip == nullptr) {
    LogWarning("The audio source on " + gameObject().Path() + " has no clip to play");
    return false;
  }
  if (!isEnabled()) {
    LogWarning("The audio source on " + gameObject().Path() + " is hidden and can't play");
    return false;
  }
  return true;
}

float AudioSource::EffectiveVolume() const {
  // A volume of 0.5 in a group at -20 dB, a gain of 0.1, gives 0.05.
  return group_ != nullptr ? volume_ * group_->gain() : volume_;
}

void AudioSource::PushVolume() {
  if (voice_ == 0 && oneShots_.empty()) return;
  AudioOutput& output = Output();
  const float volume = EffectiveVolume();
  if (voice_ != 0) output.SetVolume(voice_, volume);
  for (const OneShot& shot : oneShots_) output.SetVolume(shot.voice, volume);
}

}  // namespace engine
