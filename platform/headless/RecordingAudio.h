#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Event.h"

namespace headless {

// One thing the app asked of the sound output.
struct AudioRecord {
  enum class Kind { Start, Stop, Volume };
  Kind kind = Kind::Start;
  engine::VoiceId voice = 0;
  std::string clip;
  float volume = 0.0f;
  float pitch = 1.0f;
  bool loop = false;
};

// A sound output that plays nothing and records everything: each start, stop and level change.
// A voice sounds for its clip's length of app time, or until stopped when it loops.
class RecordingAudio : public engine::AudioOutput {
 public:
  // Every started clip is announced as "sound CLIP".
  explicit RecordingAudio(engine::Event<const std::string&>& onEffect) : onEffect_(onEffect) {}

  std::shared_ptr<const engine::AudioClip> LoadClip(const std::filesystem::path& file) override;
  engine::VoiceId Start(const engine::AudioClip& clip,
                        const engine::VoiceSettings& settings) override;
  void Stop(engine::VoiceId voice) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  bool IsPlaying(engine::VoiceId voice) const override;

  // A clip with no file behind it, for tests.
  static std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, float length);

  // Called by the platform at the start of every frame with the app time that passed.
  void Advance(double seconds);

  const std::vector<AudioRecord>& records() const { return records_; }
  // The names of the clips started, in order.
  std::vector<std::string> startedClips() const;
  // The level of a voice that still sounds.
  std::optional<float> VolumeOf(engine::VoiceId voice) const;

 private:
  struct Voice {
    std::string clip;
    double remaining = 0.0;
    float volume = 0.0f;
    bool loop = false;
  };

  engine::Event<const std::string&>& onEffect_;
  std::map<engine::VoiceId, Voice> voices_;
  engine::VoiceId nextVoice_ = 1;
  std::vector<AudioRecord> records_;
};

}  // namespace headless
