/*
 * Checks a single audio source against the recording backend, without the audio manager: its
 * volume range, its mixer group, hiding its object, and looping clips beside one-shots. Voices are
 * read back in the order they began, so index 0 is the source's clip and index 1 the one-shot.
 */
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/AudioMixer.h"
#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"
#include "headless/RecordingAudio.h"

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Makes a new object at each call, so a test calls it once and keeps the reference.
  engine::AudioSource& Source() {
    return engine_.scene().CreateObject("Speaker").AddComponent<engine::AudioSource>();
  }
  headless::RecordingAudio& Audio() { return platform_.recordingAudio(); }

  // Members are destroyed in reverse order, so the engine and its sources go before the mixer
  // whose groups they point to. The platform precedes the engine, which is built on it.
  engine::AudioMixer mixer_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
};

struct HeldVolumeCase {
  float set;
  float held;
};

class HeldVolumeTest : public AudioSourceTest,
                       public ::testing::WithParamInterface<HeldVolumeCase> {};

TEST_P(HeldVolumeTest, VolumeIsHeldWithinZeroAndOne) {
  engine::AudioSource& source = Source();
  source.SetVolume(GetParam().set);
  EXPECT_FLOAT_EQ(source.volume(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Volumes, HeldVolumeTest,
                         ::testing::Values(HeldVolumeCase{-0.2f, 0.0f}, HeldVolumeCase{0.3f, 0.3f},
                                           HeldVolumeCase{1.4f, 1.0f}));

TEST_F(AudioSourceTest, TheGroupLevelMultipliesTheVolumeOfEveryVoiceAsItChanges) {
  engine::AudioMixerGroup& group = mixer_.AddGroup("Effects", "Effects");
  engine::AudioSource& source = Source();
  source.SetOutputAudioMixerGroup(&group);
  source.SetVolume(0.5f);
  source.SetClip(headless::RecordingAudio::MakeClip("loop", 1.0f));
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(headless::RecordingAudio::MakeClip("ping", 1.0f));
  const auto& records = Audio().records();
  ASSERT_EQ(records.size(), 2u);
  // Set after both voices began, so it shows that running voices follow. -6.0206 dB is a factor of
  // 0.5, and 0.5 * 0.5 gives 0.25.
  mixer_.SetFloat("Effects", -6.0206f);
  EXPECT_NEAR(*Audio().VolumeOf(records[0].voice), 0.25f, 1e-4);
  EXPECT_NEAR(*Audio().VolumeOf(records[1].voice), 0.25f, 1e-4);
}

TEST_F(AudioSourceTest, HidingTheObjectSilencesItsClipAndItsOneShots) {
  engine::AudioSource& source = Source();
  source.SetClip(headless::RecordingAudio::MakeClip("loop", 1.0f));
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(headless::RecordingAudio::MakeClip("ping", 1.0f));
  ASSERT_TRUE(source.isPlaying());
  source.gameObject().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  for (const auto& record : Audio().records()) EXPECT_FALSE(Audio().IsPlaying(record.voice));
}

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthWhileALoopGoesOn) {
  engine::AudioSource& source = Source();
  source.SetClip(headless::RecordingAudio::MakeClip("loop", 0.2f));
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(headless::RecordingAudio::MakeClip("ping", 0.2f));
  // Both clips last 0.2 s, so only the loop flag can explain a voice that outlives these frames,
  // which together must be longer than that.
  for (int frame = 0; frame < 10; ++frame) engine_.RunFrame();
  const auto& records = Audio().records();
  EXPECT_TRUE(Audio().IsPlaying(records[0].voice));
  EXPECT_FALSE(Audio().IsPlaying(records[1].voice));
}

}  // namespace
