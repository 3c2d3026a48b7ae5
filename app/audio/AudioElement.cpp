/*
 * Plays one clip on its object's audio source and destroys the object when the source stops. Awake
 * must have found the source before SetAudioElementAndPlay, which otherwise does nothing.
 */
#include "audio/AudioElement.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace glint {

void AudioElement::Awake() {
  source = gameObject().GetComponent<engine::AudioSource>();
  if (source == nullptr)
    engine::LogError("The audio element " + gameObject().Path() +
                     " has no audio source; it removes itself");
}

// An element that isn't playing at its first Update is removed too, so playback must be started
// before then.
void AudioElement::Update() {
  if (source == nullptr || !source->isPlaying()) scene().Destroy(gameObject());
}

void AudioElement::SetAudioElementAndPlay(std::shared_ptr<const engine::AudioClip> clip,
                                          float volume, float pitch, bool loop,
                                          engine::AudioMixerGroup* group) {
  if (source == nullptr) return;
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetLoop(loop);
  source->SetOutputAudioMixerGroup(group);
  source->Play();
}

}  // namespace glint
