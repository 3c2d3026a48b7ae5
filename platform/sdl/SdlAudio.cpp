#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/AudioFileLength.h"
#include "engine/Log.h"
#include "sdl/QuietAlsa.h"
#include "sdl/WakeEvent.h"

namespace sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
// Enough for the music, a few layered effects and a fade.
constexpr int kMixingChannels = 16;

// Silence this long lets the device close, so its thread stops waking; a quick run of taps
// keeps it open. An open device's thread costs about as much CPU in a tenth of a second as
// closing and opening it again, so it rests soon.
constexpr std::chrono::milliseconds kRestAfter{100};

// A clip whose samples are decoded when it first plays, so none is decoded before the first
// frame and the silent app decodes nothing.
class SdlClip : public engine::AudioClip {
 public:
  SdlClip(std::string name, float length, std::filesystem::path file)
      : engine::AudioClip(std::move(name), length), file_(std::move(file)) {}
  ~SdlClip() override {
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  }

  // Null, logged once, when the file can't be decoded. Needs the device open.
  Mix_Chunk* Samples() const {
    if (chunk_ == nullptr && !failed_) {
      chunk_ = Mix_LoadWAV(file_.string().c_str());
      failed_ = chunk_ == nullptr;
      if (failed_)
        engine::LogError("The sound file " + file_.string() +
                         " can't be loaded: " + Mix_GetError());
    }
    return chunk_;
  }

 private:
  std::filesystem::path file_;
  // Decoded on the main thread only.
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool failed_ = false;
};

// Runs on the mixer's thread: wakes the frame loop so the device can rest.
void OnChannelFinished(int /*channel*/) { PushWakeEvent(); }

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::~SdlAudio() {
  if (state_ == DeviceState::Open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (!mixerStarted_) return;
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::EnsureOpen() {
  if (state_ == DeviceState::Open || state_ == DeviceState::Silent)
    return state_ == DeviceState::Open;
  if (!mixerStarted_) {
    QuietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return GoSilent();
  }
  mixerStarted_ = true;
  // Reopened after a rest with the same request, the device takes the format the decoded
  // clips already have.
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0)
    return GoSilent();
  if (!oggChecked_ && (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    engine::LogWarning(std::string("Ogg Vorbis clips can't be decoded: ") + Mix_GetError());
  oggChecked_ = true;
  channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kMixingChannels)), 0);
  Mix_ChannelFinished(OnChannelFinished);
  state_ = DeviceState::Open;
  silentSince_.reset();
  return true;
}

bool SdlAudio::GoSilent() {
  engine::LogWarning(std::string("Sound is off: the audio device can't open (") + SDL_GetError() +
                     "); the app runs silent");
  if (mixerStarted_) Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixerStarted_ = false;
  state_ = DeviceState::Silent;
  return false;
}

double SdlAudio::RestWhenSilent(std::chrono::steady_clock::time_point now) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (state_ != DeviceState::Open) return kNever;
  if (Mix_Playing(-1) != 0) {
    // The channel that ends wakes the frame loop.
    silentSince_.reset();
    return kNever;
  }
  if (!silentSince_) silentSince_ = now;
  const auto silent = now - *silentSince_;
  if (silent < kRestAfter) return std::chrono::duration<double>(kRestAfter - silent).count();
  Mix_CloseAudio();
  voiceChannels_.clear();
  channelVoices_.clear();
  state_ = DeviceState::Resting;
  return kNever;
}

std::shared_ptr<const engine::AudioClip> SdlAudio::LoadClip(const std::filesystem::path& file) {
  // The length comes from the file's header; silent, the clip keeps it so that everything
  // timed by sound behaves alike.
  const std::optional<float> length = engine::ReadAudioFileLength(file);
  if (!length) {
    engine::LogError("The sound file " + file.string() +
                     " is missing or is neither WAV nor Ogg Vorbis");
    return nullptr;
  }
  return std::make_shared<const SdlClip>(file.stem().string(), *length, file);
}

engine::VoiceId SdlAudio::Start(const engine::AudioClip& clip,
                                const engine::VoiceSettings& settings) {
  const auto* decoded = dynamic_cast<const SdlClip*>(&clip);
  if (decoded == nullptr) {
    engine::LogError("The clip " + clip.name() + " was not loaded by this sound output");
    return 0;
  }
  if (!EnsureOpen()) return 0;
  Mix_Chunk* samples = decoded->Samples();
  if (samples == nullptr) return 0;
  if (settings.pitch != 1.0f && !pitchWarned_) {
    // FIXME: SDL2_mixer has no pitch control; clips play at their own pitch.
    engine::LogWarning("The sound output can't change pitch; " + clip.name() + " plays at its own");
    pitchWarned_ = true;
  }
  const int channel = Mix_PlayChannel(-1, samples, settings.loop ? -1 : 0);
  if (channel < 0) {
    engine::LogWarning("The clip " + clip.name() + " can't play: " + Mix_GetError());
    return 0;
  }
  Mix_Volume(channel, MixVolume(settings.volume));
  const engine::VoiceId voice = nextVoice_++;
  if (static_cast<std::size_t>(channel) < channelVoices_.size()) {
    voiceChannels_.erase(channelVoices_[static_cast<std::size_t>(channel)]);
    channelVoices_[static_cast<std::size_t>(channel)] = voice;
  }
  voiceChannels_[voice] = channel;
  return voice;
}

void SdlAudio::Stop(engine::VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voiceChannels_.erase(voice);
}

void SdlAudio::SetVolume(engine::VoiceId voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(engine::VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlAudio::ChannelOf(engine::VoiceId voice) const {
  const auto found = voiceChannels_.find(voice);
  return found != voiceChannels_.end() ? found->second : -1;
}

}  // namespace sdl
