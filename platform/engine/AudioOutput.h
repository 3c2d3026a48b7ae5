#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/AudioClip.h"

namespace engine {

// One clip sounding on the platform's output. Zero names no voice.
using VoiceId = std::uint64_t;

struct VoiceSettings {
  // Linear level, 0 to 1, with the mixer group's level already applied.
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
};

// The platform's sound output: it loads clips and plays voices. Sources, mixer groups and
// levels are the engine's own (AudioSource, AudioMixer), so every platform mixes alike.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Null, with the reason logged, when the file can't be read.
  virtual std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file) = 0;
  // Starts the clip from its beginning; 0 when it can't sound.
  virtual VoiceId Start(const AudioClip& clip, const VoiceSettings& settings) = 0;
  // Stopping or changing a voice that has ended does nothing.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace engine
