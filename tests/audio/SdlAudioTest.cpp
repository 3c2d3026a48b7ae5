/*
 * Runs the real SDL audio backend on real sound files, with one fixture on a driver that needs no
 * hardware and another on a driver name that cannot open. The fixture picks the driver through the
 * environment, and the test body then makes its own backend. Voice id 0 means that nothing
 * started.
 */
#include "sdl/SdlAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

const std::filesystem::path kTap = std::filesystem::path(GLINT_CONTENT_DIR) / "sounds/tap_a.ogg";
const std::filesystem::path kMusic = std::filesystem::path(GLINT_CONTENT_DIR) / "sounds/music.ogg";

// SDL2_mixer on a chosen audio driver; the engine's log is kept as "level text" lines.
class SdlAudioTest : public ::testing::Test {
 protected:
  // SDL reads this variable when its audio starts, which comes later, in the test body. The final
  // 1 replaces a value already set in the environment, so a developer's own setting has no effect.
  explicit SdlAudioTest(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

  std::vector<std::string> log_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  // Declared last, so it is destroyed before the engine and the log_ that its callback uses.
  engine::Subscription lines_ =
      engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
        log_.push_back(std::string(engine::LogLevelName(level)) + " " + text);
      });
};

// The dummy driver consumes sound at the real pace without a sound card.
class SdlAudioOnDummyTest : public SdlAudioTest {
 protected:
  SdlAudioOnDummyTest() : SdlAudioTest("dummy") {}
};

TEST_F(SdlAudioOnDummyTest, DecodesClipsAndPlaysAndStopsVoices) {
  sdl::SdlAudio audio;
  const auto tap = audio.LoadClip(kTap);
  const auto music = audio.LoadClip(kMusic);
  ASSERT_NE(tap, nullptr);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->name(), "music");
  EXPECT_NEAR(music->length(), 6.0f, 0.05f);
  const engine::VoiceId voice = audio.Start(*music, {0.5f, 1.0f, true});
  const engine::VoiceId layered = audio.Start(*tap, {1.0f, 1.0f, false});
  ASSERT_NE(voice, 0u);
  EXPECT_NE(layered, voice);
  EXPECT_TRUE(audio.IsPlaying(voice));
  audio.Stop(voice);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_TRUE(log_.empty());
}

TEST_F(SdlAudioOnDummyTest, LoadingClipsLeavesTheDeviceClosedUntilOnePlays) {
  sdl::SdlAudio audio;
  const auto tap = audio.LoadClip(kTap);
  ASSERT_NE(tap, nullptr);
  // SDL keeps this state for the whole process, so the check also counts on earlier tests having
  // shut audio down with their backend.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_NE(audio.Start(*tap, {}), 0u);
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// A silent device closes after a while, so its thread stops waking, and opens again to play.
TEST_F(SdlAudioOnDummyTest, RestsAfterSilenceAndOpensAgainToPlay) {
  sdl::SdlAudio audio;
  const auto music = audio.LoadClip(kMusic);
  ASSERT_NE(music, nullptr);
  const auto start = std::chrono::steady_clock::now();
  const engine::VoiceId voice = audio.Start(*music, {});
  // Infinity means there is nothing to wait for, here because a voice still sounds. In silence the
  // call gives the seconds left until the device may close.
  EXPECT_EQ(audio.RestWhenSilent(start), std::numeric_limits<double>::infinity());
  audio.Stop(voice);
  const double wait = audio.RestWhenSilent(start);
  EXPECT_GT(wait, 0.0);
  EXPECT_LT(wait, std::numeric_limits<double>::infinity());
  // Mix_QuerySpec returns how many times the device has been opened, so 0 means closed.
  EXPECT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  // Passing a later time saves a real wait. The cast is needed because seconds held in a double do
  // not convert implicitly to the clock's own ticks.
  const auto later = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(wait));
  EXPECT_EQ(audio.RestWhenSilent(later), std::numeric_limits<double>::infinity());
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  const engine::VoiceId again = audio.Start(*music, {});
  EXPECT_TRUE(audio.IsPlaying(again));
  // The id from before the rest must stay dead, so the new voice cannot share it.
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_TRUE(log_.empty());
}

TEST_F(SdlAudioOnDummyTest, AFileItCannotDecodeIsAnError) {
  sdl::SdlAudio audio;
  // The catalogue exists but holds JSON, so the failure is in decoding and not in finding the
  // file.
  EXPECT_EQ(audio.LoadClip(std::filesystem::path(GLINT_CONTENT_DIR) / "sounds/catalogue.json"),
            nullptr);
  EXPECT_THAT(log_, ElementsAre(StartsWith("error The sound file ")));
}

// No device can open: one warning, then the app runs silent with its clips still loaded.
class SdlAudioWithoutDeviceTest : public SdlAudioTest {
 protected:
  SdlAudioWithoutDeviceTest() : SdlAudioTest("no-such-driver") {}
};

TEST_F(SdlAudioWithoutDeviceTest, RunsSilentAfterOneWarning) {
  sdl::SdlAudio audio;
  const auto tap = audio.LoadClip(kTap);
  const auto music = audio.LoadClip(kMusic);
  ASSERT_NE(tap, nullptr);
  // Decoding needs no device, so the clip and its length are there even though playing will fail.
  EXPECT_NEAR(music->length(), 6.0f, 0.05f);
  const engine::VoiceId voice = audio.Start(*tap, {});
  EXPECT_EQ(voice, 0u);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_THAT(log_, ElementsAre(StartsWith("warning Sound is off: the audio device can't open")));
}

}  // namespace
