#include "sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/AudioFileLength.h"
#include "engine/Log.h"

namespace sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 1024;
// Enough for the music, a few layered effects and a fade.
constexpr int kMixingChannels = 16;

// A clip decoded into SDL_mixer's samples.
class SdlClip : public engine::AudioClip {
 public:
  SdlClip(std::string name, float length, Mix_Chunk* chunk)
      : engine::AudioClip(std::move(name), length), chunk_(chunk) {}
  ~SdlClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

// The samples' playing time at the opened device's format.
float ChunkLength(const Mix_Chunk& chunk) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency == 0) return 0.0f;
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame * frequency);
}

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::~SdlAudio() {
  if (state_ != DeviceState::Open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::EnsureOpen() {
  if (state_ != DeviceState::Closed) return state_ == DeviceState::Open;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
    engine::LogWarning(std::string("Sound is off: the audio device can't open (") + SDL_GetError() +
                       "); the app runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = DeviceState::Silent;
    return false;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    engine::LogWarning(std::string("Ogg Vorbis clips can't be decoded: ") + Mix_GetError());
  channelVoices_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kMixingChannels)), 0);
  state_ = DeviceState::Open;
  return true;
}

std::shared_ptr<const engine::AudioClip> SdlAudio::LoadClip(const std::filesystem::path& file) {
  const std::string name = file.stem().string();
  if (!EnsureOpen()) {
    // Silent, the clip keeps its length so that everything timed by sound behaves alike.
    const std::optional<float> length = engine::ReadAudioFileLength(file);
    if (!length) {
      engine::LogError("The sound file " + file.string() +
                       " is missing or is neither WAV nor Ogg Vorbis");
      return nullptr;
    }
    return std::make_shared<const engine::AudioClip>(name, *length);
  }
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (chunk == nullptr) {
    engine::LogError("The sound file " + file.string() + " can't be loaded: " + Mix_GetError());
    return nullptr;
  }
  return std::make_shared<const SdlClip>(name, ChunkLength(*chunk), chunk);
}

engine::VoiceId SdlAudio::Start(const engine::AudioClip& clip,
                                const engine::VoiceSettings& settings) {
  if (state_ != DeviceState::Open) return 0;
  const auto* decoded = dynamic_cast<const SdlClip*>(&clip);
  if (decoded == nullptr) {
    engine::LogError("The clip " + clip.name() + " was not loaded by this sound output");
    return 0;
  }
  if (settings.pitch != 1.0f && !pitchWarned_) {
    // FIXME: SDL2_mixer has no pitch control; clips play at their own pitch.
    engine::LogWarning("The sound output can't change pitch; " + clip.name() + " plays at its own");
    pitchWarned_ = true;
  }
  const int channel = Mix_PlayChannel(-1, decoded->chunk(), settings.loop ? -1 : 0);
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
