/*
 * Plays sounds by name through the AudioManager, looked up at each call, so a missing manager
 * costs a warning and not a crash.
 */
#include "audio/AudioDummy.h"

#include "audio/AudioManager.h"
#include "engine/Log.h"

namespace glint {

void AudioDummy::PlaySound(const std::string& soundName) {
  AudioManager* audio = AudioManager::Instance();
  if (audio == nullptr) {
    engine::LogWarning("No audio manager is loaded; the sound \"" + soundName + "\" is not played");
    return;
  }
  audio->Play(soundName);
}

void AudioDummy::PlayOnClick(engine::ui::Button& button, std::string soundName) {
  click_ =
      button.onClick.Subscribe([this, soundName = std::move(soundName)] { PlaySound(soundName); });
}

}  // namespace glint
