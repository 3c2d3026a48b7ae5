#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "engine/AudioOutput.h"

namespace sdl {

// The sound output over SDL2_mixer. The device opens when a clip first plays, so a failure is
// told in the app's log; then the app runs silent: clips still load, and no voice ever sounds.
// After a while of silence the device closes until the next clip plays.
class SdlAudio : public engine::AudioOutput {
 public:
  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() override;

  std::shared_ptr<const engine::AudioClip> LoadClip(const std::filesystem::path& file) override;
  engine::VoiceId Start(const engine::AudioClip& clip,
                        const engine::VoiceSettings& settings) override;
  void Stop(engine::VoiceId voice) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  bool IsPlaying(engine::VoiceId voice) const override;

  // Closes the device once nothing has sounded for a while. Returns the seconds until it
  // would, or infinity when it is closed or a voice sounds (its end wakes the frame loop).
  double RestWhenSilent(std::chrono::steady_clock::time_point now);

 private:
  enum class DeviceState { Closed, Open, Resting, Silent };

  bool EnsureOpen();
  // Logs that sound is off and stays off; returns false.
  bool GoSilent();
  // The channel a voice still owns, or -1.
  int ChannelOf(engine::VoiceId voice) const;

  DeviceState state_ = DeviceState::Closed;
  bool mixerStarted_ = false;
  bool oggChecked_ = false;
  std::optional<std::chrono::steady_clock::time_point> silentSince_;
  // Per mixing channel, the voice that last started on it; channels are reused once free.
  std::vector<engine::VoiceId> channelVoices_;
  std::map<engine::VoiceId, int> voiceChannels_;
  engine::VoiceId nextVoice_ = 1;
  bool pitchWarned_ = false;
};

}  // namespace sdl
