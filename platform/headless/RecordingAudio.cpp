/*
 * Keeps a table of sounding voices and a log of what was asked of them, without producing sound.
 * Start adds to both, Stop and SetVolume act only on a voice still in the table, and Advance
 * counts the voices down and drops those that have run out. The log only grows, so it still names
 * voices that have left the table.
 */
#include "headless/RecordingAudio.h"

#include <iterator>

#include "engine/AudioFileLength.h"
#include "engine/Log.h"

namespace headless {

std::shared_ptr<const engine::AudioClip> RecordingAudio::LoadClip(
    const std::filesystem::path& file) {
  const std::optional<float> length = engine::ReadAudioFileLength(file);
  if (!length) {
    engine::LogError("The sound file " + file.string() +
                     " is missing or is neither WAV nor Ogg Vorbis");
    return nullptr;
  }
  return MakeClip(file.stem().string(), *length);
}

std::shared_ptr<const engine::AudioClip> RecordingAudio::MakeClip(std::string name, float length) {
  return std::make_shared<const engine::AudioClip>(std::move(name), length);
}

engine::VoiceId RecordingAudio::Start(const engine::AudioClip& clip,
                                      const engine::VoiceSettings& settings) {
  // Ids count up and are not reused, so a late Stop for an ended voice cannot hit a newer one.
  const engine::VoiceId voice = nextVoice_++;
  voices_[voice] = {clip.name(), clip.length(), settings.volume, settings.loop};
  records_.push_back({AudioRecord::Kind::Start, voice, clip.name(), settings.volume, settings.pitch,
                      settings.loop});
  // Announced last, so a handler that looks at this output already finds the voice and its record.
  onEffect_("sound " + clip.name());
  return voice;
}

void RecordingAudio::Stop(engine::VoiceId voice) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  // The record copies the clip name out of the voice, so it must be made before the erase.
  records_.push_back({AudioRecord::Kind::Stop, voice, found->second.clip});
  voices_.erase(found);
}

void RecordingAudio::SetVolume(engine::VoiceId voice, float volume) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  found->second.volume = volume;
  records_.push_back({AudioRecord::Kind::Volume, voice, found->second.clip, volume});
}

bool RecordingAudio::IsPlaying(engine::VoiceId voice) const { return voices_.contains(voice); }

void RecordingAudio::Advance(double seconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // Looping voices do not count down and stay until Stop. A 0.5 s clip advanced by 0.3 s has 0.2
    // s left; another 0.3 s takes it below zero and it goes, with no Stop record.
    if (!voice.loop) voice.remaining -= seconds;
    it = !voice.loop && voice.remaining <= 0.0 ? voices_.erase(it) : std::next(it);
  }
}

std::vector<std::string> RecordingAudio::startedClips() const {
  std::vector<std::string> clips;
  for (const AudioRecord& record : records_)
    if (record.kind == AudioRecord::Kind::Start) clips.push_back(record.clip);
  return clips;
}

std::optional<float> RecordingAudio::VolumeOf(engine::VoiceId voice) const {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return std::nullopt;
  return found->second.volume;
}

}  // namespace headless
