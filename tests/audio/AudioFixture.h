/*
 * Shared set-up for audio tests: an engine on a recording platform, builders for clips and sounds,
 * and an AudioManager made on request. A test calls Manager() with the default or its own
 * catalogue, adds a listener if it needs one, plays sounds, runs frames and then reads the
 * recorded audio or the log. Members are destroyed in reverse order, so those the engine refers to
 * are declared before it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/Sound.h"
#include "audio/SoundCatalogue.h"
#include "engine/AudioListener.h"
#include "engine/Engine.h"
#include "frame/FrameState.h"
#include "frame/RoutinesSingleton.h"
#include "headless/HeadlessPlatform.h"
#include "headless/RecordingAudio.h"

// An engine on the headless platform with a routine host, a listener ("Main Camera") and an
// audio manager over a catalogue of in-memory clips; the log is kept as "level text" lines.
class AudioFixture : public ::testing::Test {
 protected:
  AudioFixture() {
    // The engine is given a reference to a fixture member, so frameState_ has to outlive it.
    engine_.assets().Add(frameState_);
    Scene().CreateObject("RoutinesSingleton").AddComponent<glint::RoutinesSingleton>();
    logLines_ =
        engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
          log_.push_back(std::string(engine::LogLevelName(level)) + " " + text);
        });
  }

  engine::Scene& Scene() { return engine_.scene(); }
  headless::RecordingAudio& Audio() { return platform_.recordingAudio(); }

  // The constructor does not call this, so a test can also run without a listener or with several.
  engine::AudioListener& AddListener(const std::string& name = "Main Camera") {
    return Scene().CreateObject(name).AddComponent<engine::AudioListener>();
  }

  static std::shared_ptr<const engine::AudioClip> Clip(const std::string& name,
                                                       float length = 0.5f) {
    return headless::RecordingAudio::MakeClip(name, length);
  }

  static glint::Sound Entry(std::string name, glint::Sound::SoundGroup group,
                            std::vector<std::shared_ptr<const engine::AudioClip>> clips,
                            float gain = 1.0f) {
    glint::Sound sound;
    sound.clipName = std::move(name);
    sound.group = group;
    sound.clips = std::move(clips);
    sound.gain = gain;
    return sound;
  }

  // "Tap" (three clips, effects, gain 0.8), "Charm" (effects, layered), "Music" (looping).
  static std::vector<glint::Sound> Catalogue() {
    std::vector<glint::Sound> sounds;
    sounds.push_back(Entry("Tap", glint::Sound::SoundGroup::Effects,
                           {Clip("tap_a"), Clip("tap_b"), Clip("tap_c")}, 0.8f));
    sounds.push_back(Entry("Charm", glint::Sound::SoundGroup::Effects, {Clip("charm", 1.0f)}));
    // back() is the entry just pushed, so this line must stay right after its own push_back; the
    // same goes for the loop flag below.
    sounds.back().canThisSoundOverlap = true;
    sounds.push_back(Entry("Music", glint::Sound::SoundGroup::Music, {Clip("music", 6.0f)}));
    sounds.back().loop = true;
    return sounds;
  }

  // Created and begun as the boot component would, with the fixture's effects switch.
  glint::AudioManager& Manager(std::vector<glint::Sound> sounds = Catalogue()) {
    glint::SoundCatalogue catalogue;
    catalogue.mixer.AddGroup("Others");
    catalogue.mixer.AddGroup("Music", "Music");
    catalogue.mixer.AddGroup("Effects", "Effects");
    catalogue.sounds = std::move(sounds);
    // The lambda reads effectsOn_ whenever it is called, so a test can flip the switch after the
    // manager has been made.
    manager_.emplace(
        std::move(catalogue), [this] { return effectsOn_; }, 7u);
    engine_.assets().Add(*manager_);
    // Creation comes before begin, and both follow the registration with the engine's assets.
    manager_->OnCreate();
    manager_->OnBegin();
    return *manager_;
  }

  // Needs Manager() to have run, since manager_ is empty until then. An unknown name throws, so a
  // misspelt one fails the test instead of giving some other sound.
  const glint::Sound& SoundNamed(const std::string& name) const {
    for (const glint::Sound& sound : manager_->catalogue())
      if (sound.clipName == name) return sound;
    throw std::out_of_range(name);
  }

  void RunFor(double seconds) {
    // The small margin in the loop absorbs rounding in the summed frame times. Ten steps of 0.1,
    // for example, add up to just under 1.0, and without the margin an eleventh frame would run.
    const double until = engine_.time().time + seconds;
    while (engine_.time().time + 1e-6 < until) engine_.RunFrame();
  }

  // Returns copies in the order they were recorded, so a test can go on playing sounds and still
  // compare with the earlier list.
  std::vector<headless::AudioRecord> RecordsOf(headless::AudioRecord::Kind kind) {
    std::vector<headless::AudioRecord> found;
    for (const auto& record : Audio().records())
      if (record.kind == kind) found.push_back(record);
    return found;
  }

  bool effectsOn_ = true;
  std::vector<std::string> log_;
  glint::FrameState frameState_;
  // Outlives the engine: the sources in the scene hold its mixer groups.
  std::optional<glint::AudioManager> manager_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  engine::Subscription logLines_;
};
