#pragma once

#include <map>
#include <vector>

#include "engine/AudioOutput.h"

namespace sdl {

// The sound output over SDL2_mixer. The device opens on first use, so a failure is told in the
// app's log; then the app runs silent: clips still load, and no voice ever sounds.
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

 private:
  enum class DeviceState { Closed, Open, Silent };

  bool EnsureOpen();
  // The channel a voice still owns, or -1.
  int ChannelOf(engine::VoiceId voice) const;

  DeviceState state_ = DeviceState::Closed;
  // Per mixing channel, the voice that last started on it; channels are reused once free.
  std::vector<engine::VoiceId> channelVoices_;
  std::map<engine::VoiceId, int> voiceChannels_;
  engine::VoiceId nextVoice_ = 1;
  bool pitchWarned_ = false;
};

}  // namespace sdl
