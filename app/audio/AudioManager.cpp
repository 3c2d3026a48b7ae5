/*
 * Plays catalogue sounds by name, sets mixer volumes and fades single sounds. Setup puts one audio
 * source per sound on the object of the scene's main listener; Play and Stop call it first, so
 * sources appear as soon as a listener exists. When that listener is destroyed the source pointers
 * are cleared, and a later Play or Stop builds new ones. Fades run as routines on the
 * RoutinesSingleton in steps of kFadeStep, and share the single flag isFading across the sounds.
 */
#include "audio/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioListener.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/RoutinesSingleton.h"

namespace glint {

namespace {

// The one sound that still plays with the effects switch off.
constexpr const char* kMusic = "Music";
constexpr const char* kEffectsParameter = "Effects";
constexpr const char* kMusicParameter = "Music";
// Minus 80 decibels is an amplitude factor of 10^(-80/20), or 0.0001.
constexpr float kSilenceDecibels = -80.0f;
constexpr float kShortestFade = 0.2f;
constexpr float kLongestFade = 10.0f;
constexpr float kFadeStep = 0.1f;

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

AudioManager::AudioManager(SoundCatalogue catalogue, EffectsSwitch fxValue, std::uint32_t seed)
    : mixer(std::move(catalogue.mixer)),
      sounds(std::move(catalogue.sounds)),
      fxValue_(std::move(fxValue)),
      random_(seed) {}

void AudioManager::OnCreate() {
  isFading = false;
  audioSourcesContainer = nullptr;
  Setup();
}

void AudioManager::OnBegin() {
  // The scene may change between creation and the first frame; the first play finds the
  // listener of that moment.
  audioSourcesContainer = nullptr;
}

// Returns whether the sources are ready. False means there is no listener yet, and a later call
// tries again.
bool AudioManager::Setup() {
  if (audioSourcesContainer != nullptr) return true;
  engine::AudioListener* listener = engine::AudioListener::Main(engine::Engine::Current().scene());
  if (listener == nullptr) {
    engine::LogWarning("The scene has no audio listener yet; sounds wait for one");
    return false;
  }
  audioSourcesContainer = &listener->gameObject();
  BuildSources(*audioSourcesContainer);
  // The sources sit on the listener's object, so their pointers must not be used after it goes.
  sourcesWatch_ = listener->onDestroyed.Subscribe([this] {
    audioSourcesContainer = nullptr;
    for (Sound& sound : sounds) sound.source = nullptr;
  });
  return true;
}

// An entry with a missing clip or mixer group is logged but still gets its source, so after Setup
// a found sound can be used without a null check.
void AudioManager::BuildSources(engine::GameObject& container) {
  for (Sound& sound : sounds) {
    auto& source = container.AddComponent<engine::AudioSource>();
    sound.source = &source;
    if (sound.clips.empty() || sound.clips.front() == nullptr)
      engine::LogError("El sonido " + Quoted(sound.clipName) + " no tiene clips de audio.");
    else
      source.SetClip(sound.clips.front());
    source.SetVolume(sound.gain);
    source.SetPitch(sound.pitch);
    source.SetLoop(sound.loop);
    const std::string groupName(SoundGroupName(sound.group));
    engine::AudioMixerGroup* group = mixer.FindGroup(groupName);
    if (group == nullptr)
      engine::LogError("The mixer has no group " + Quoted(groupName) + " for the sound " +
                       Quoted(sound.clipName));
    source.SetOutputAudioMixerGroup(group);
  }
}

// The effects switch is tested before the name is looked up, so with effects off an unknown name
// returns without an error.
void AudioManager::Play(const std::string& clipName) {
  if (!Setup()) return;
  if (!fxValue_() && clipName != kMusic) return;
  Sound* sound = Find(clipName);
  if (sound == nullptr) {
    engine::LogError("No se encuentra el sonido " + Quoted(clipName) + " en el AudioManager.");
    return;
  }
  // Set-up has told of an entry without clips.
  if (sound->clips.empty()) return;
  // Both bounds are inclusive: three clips give 0 to 2. With no clips, size minus one would wrap
  // to a huge index, hence the check above.
  std::uniform_int_distribution<std::size_t> pick(0, sound->clips.size() - 1);
  const std::shared_ptr<const engine::AudioClip>& clip = sound->clips[pick(random_)];
  if (clip == nullptr) {
    engine::LogError("El sonido " + Quoted(clipName) + " tiene un clip vacío.");
    return;
  }
  // Sounds that may overlap go through PlayOneShot; the others put the chosen clip on their one
  // source and play that.
  if (sound->canThisSoundOverlap) {
    sound->source->PlayOneShot(clip);
    return;
  }
  sound->source->SetClip(clip);
  sound->source->Play();
}

// Ignores the effects switch, so a sound started before it went off can still be stopped.
void AudioManager::Stop(const std::string& clipName) {
  if (!Setup()) return;
  Sound* sound = Find(clipName);
  if (sound == nullptr) {
    engine::LogError("No se encuentra el sonido " + Quoted(clipName) + " en el AudioManager.");
    return;
  }
  sound->source->Stop();
}

void AudioManager::SetVolumeEffects(bool volume) {
  mixer.SetFloat(kEffectsParameter, volume ? 0.0f : kSilenceDecibels);
}

// Turns a linear volume into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. Zero is handled
// apart because its logarithm is minus infinity, and a negative volume would give NaN.
void AudioManager::SetVolumeMusic(float volume) {
  mixer.SetFloat(kMusicParameter, volume == 0.0f ? kSilenceDecibels : 20.0f * std::log10(volume));
}

// Brings the mixer in line with the current effects switch.
void AudioManager::ValuesAreSet() { SetVolumeEffects(fxValue_()); }

void AudioManager::FadeOutVolume(const std::string& clipName, float duration,
                                 float fadeOutPercentage) {
  StartFade(clipName, duration, fadeOutPercentage, FadeDirection::Out);
}

void AudioManager::FadeInVolume(const std::string& clipName, float duration,
                                float fadeInPercentage) {
  StartFade(clipName, duration, fadeInPercentage, FadeDirection::In);
}

// The duration runs from the start of the fade-out to the start of the fade-in; each ramp is asked
// to take one second. With 3, the sound fades during the first second, stays low for about two,
// then rises.
void AudioManager::FadeOutFadeIn(const std::string& clipName, float duration,
                                 float fadePercentage) {
  RoutinesSingleton* host = RoutinesSingleton::Instance();
  if (host == nullptr) {
    engine::LogError("The fade of " + Quoted(clipName) + " can't run: there is no routine host");
    return;
  }
  host->RunRoutine([this, clipName, duration, fadePercentage] {
    return FadeOutThenIn(clipName, duration, fadePercentage);
  });
}

// Gives the first match, or null. The pointer leads into sounds, so that vector must not be
// resized while a fade holds it.
Sound* AudioManager::Find(const std::string& clipName) {
  const auto found = std::find_if(sounds.begin(), sounds.end(),
                                  [&](const Sound& sound) { return sound.clipName == clipName; });
  return found != sounds.end() ? &*found : nullptr;
}

// Unlike Play it doesn't call Setup, so a sound without a source is left alone with a warning.
// Out-of-range input is clamped: 150 percent becomes 100, and 0.05 seconds becomes 0.2.
void AudioManager::StartFade(const std::string& clipName, float duration, float percentage,
                             FadeDirection direction) {
  percentage = std::clamp(percentage, 0.0f, 100.0f);
  duration = std::clamp(duration, kShortestFade, kLongestFade);
  Sound* sound = Find(clipName);
  if (sound == nullptr) return;
  if (sound->source == nullptr) {
    engine::LogWarning("The sound " + Quoted(clipName) + " can't fade before it has a source");
    return;
  }
  const float volume = sound->source->volume();
  if (direction == FadeDirection::Out && volume == 0.0f) {
    engine::LogWarning("Se está llamando un FadeOutVolumen con el volumen del clip ya al mínimo!");
    return;
  }
  if (direction == FadeDirection::In && volume >= sound->gain) {
    engine::LogWarning("Se está llamando un FadeInVolumen con el volumen del clip ya al máximo!");
    return;
  }
  // A fade asked for while isFading is set is dropped, not queued, even if it is for another
  // sound.
  if (isFading) return;
  RoutinesSingleton* host = RoutinesSingleton::Instance();
  if (host == nullptr) {
    engine::LogError("The fade of " + Quoted(clipName) + " can't run: there is no routine host");
    return;
  }
  isFading = true;
  const float magnitude = direction == FadeDirection::Out ? -percentage : percentage;
  host->RunRoutine([this, sound, duration, magnitude] {
    return FadeVolume(*sound, sound->gain, duration, magnitude);
  });
}

engine::Routine AudioManager::FadeVolume(Sound& sound, float clipGain, float duration,
                                         float fadeMagnitude) {
  // The percentage is a share of the gain, spread evenly over the steps. Gain 1, duration 0.2 and
  // magnitude -50 make two steps of -0.25, taking a volume of 1 to 0.5.
  const float change = fadeMagnitude * (clipGain / (duration / kFadeStep)) / 100.0f;
  float remaining = duration;
  while (remaining > 0.0f) {
    remaining -= kFadeStep;
    // Checked at each step, because the listener may be destroyed while the routine waits.
    if (sound.source != nullptr) sound.source->SetVolume(sound.source->volume() + change);
    co_await engine::WaitSeconds(kFadeStep);
  }
  // Steps of a tenth of a second leave float drift; the ramp ends on a tenth. The rounding
  // mode in force is to nearest, halves to even.
  if (sound.source != nullptr)
    sound.source->SetVolume(std::nearbyint(sound.source->volume() * 10.0f) / 10.0f);
  isFading = false;
}

// The name is taken by value, since it is needed again after the wait.
engine::Routine AudioManager::FadeOutThenIn(std::string clipName, float duration,
                                            float fadePercentage) {
  FadeOutVolume(clipName, 1.0f, fadePercentage);
  co_await engine::WaitSeconds(duration);
  // The fade-in must not wait for the fade-out, and later fades must not wait for the fade-in.
  isFading = false;
  FadeInVolume(clipName, 1.0f, fadePercentage);
  isFading = false;
}

}  // namespace glint
