/*
 * Checks how the audio manager turns entry names into voices, against a backend that records
 * starts and stops. A test gets a manager from the fixture, calls it, and reads the outcome from
 * the records, the captured log and the entry's source. Levels are checked both as decibels on the
 * mixer and as the volume a voice really has. The fixture's effects switch can change between
 * calls and then changes what the next call does. Sources hang on the listener's object, so the
 * base class adds a listener before a test begins.
 */
#include "audio/AudioManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AudioFixture.h"

namespace {

using glint::Sound;
using headless::AudioRecord;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class AudioManagerTest : public AudioFixture {
 protected:
  AudioManagerTest() { AddListener(); }

  std::vector<std::string> Started() { return Audio().startedClips(); }
};

TEST_F(AudioManagerTest, PlayStartsTheEntrysSourceAtItsGainThroughItsGroup) {
  std::vector<std::string> effects;
  auto lines =
      platform_.onEffect.Subscribe([&](const std::string& line) { effects.push_back(line); });
  Manager().Play("Music");
  const std::vector<AudioRecord> starts = RecordsOf(AudioRecord::Kind::Start);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].clip, "music");
  EXPECT_TRUE(starts[0].loop);
  EXPECT_FLOAT_EQ(starts[0].volume, 1.0f);
  EXPECT_THAT(effects, ElementsAre("sound music"));
  const Sound& music = SoundNamed("Music");
  ASSERT_NE(music.source, nullptr);
  EXPECT_EQ(&music.source->gameObject(), Scene().Find("Main Camera"));
  EXPECT_EQ(music.source->outputAudioMixerGroup()->name(), "Music");
}

TEST_F(AudioManagerTest, WithEffectsOffOnlyMusicPlaysAndTheRestIsIgnoredWithoutALogLine) {
  glint::AudioManager& audio = Manager();
  // Switched off after the manager exists, so the test passes only if Play reads the switch at the
  // time of the call.
  effectsOn_ = false;
  for (const char* name : {"Tap", "Charm", "Music"}) audio.Play(name);
  EXPECT_THAT(Started(), ElementsAre("music"));
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(AudioManagerTest, StopSilencesEveryNameWhateverTheEffectsSwitch) {
  glint::AudioManager& audio = Manager();
  for (const char* name : {"Tap", "Charm", "Music"}) audio.Play(name);
  // Play would now ignore Tap and Charm, but Stop must still reach them, or an effect begun
  // earlier could not be silenced.
  effectsOn_ = false;
  for (const char* name : {"Tap", "Charm", "Music"}) audio.Stop(name);
  for (const char* name : {"Tap", "Charm", "Music"})
    EXPECT_FALSE(SoundNamed(name).source->isPlaying()) << name;
  EXPECT_EQ(RecordsOf(AudioRecord::Kind::Stop).size(), 3u);
}

TEST_F(AudioManagerTest, AnUnknownNameIsAnErrorForPlayAndStopAndIgnoredByFades) {
  glint::AudioManager& audio = Manager();
  audio.Play("Nope");
  audio.Stop("Nope");
  audio.FadeOutVolume("Nope", 1.0f);
  audio.FadeInVolume("Nope", 1.0f);
  // ElementsAre wants the whole log: one line from Play, one from Stop, and nothing from the two
  // fades.
  EXPECT_THAT(log_, ElementsAre("error No se encuentra el sonido \"Nope\" en el AudioManager.",
                                "error No se encuentra el sonido \"Nope\" en el AudioManager."));
  EXPECT_THAT(Started(), IsEmpty());
}

// The boot's OnBegin has the first play set up anew, so the set-up line comes twice.
TEST_F(AudioManagerTest, AnEntryWithoutClipsIsAnErrorAtSetUpAndPlaysNothing) {
  std::vector<Sound> sounds;
  sounds.push_back(Entry("Empty", Sound::SoundGroup::Others, {}));
  Manager(std::move(sounds)).Play("Empty");
  EXPECT_THAT(Started(), IsEmpty());
  // Each also passes on an empty log, so the next check is what proves that the error was written.
  EXPECT_THAT(log_, Each("error El sonido \"Empty\" no tiene clips de audio."));
  EXPECT_THAT(log_, Not(IsEmpty()));
}

TEST_F(AudioManagerTest, DrawingAMissingClipIsAnErrorAndPlaysNothing) {
  std::vector<Sound> sounds;
  sounds.push_back(Entry("Broken", Sound::SoundGroup::Effects, {nullptr}));
  Manager(std::move(sounds)).Play("Broken");
  EXPECT_THAT(Started(), IsEmpty());
  // A list holding only a null clip counts as having no clips at set-up; the later draw then adds
  // its own error, which must be the last line.
  EXPECT_THAT(log_, Contains("error El sonido \"Broken\" no tiene clips de audio."));
  EXPECT_EQ(log_.back(), "error El sonido \"Broken\" tiene un clip vacío.");
}

TEST_F(AudioManagerTest, WithoutOverlapEachPlayRestartsTheSourceWithAFreshDraw) {
  glint::AudioManager& audio = Manager();
  // Enough plays to make chance failures negligible: with even draws among three clips, one is
  // missing from 60 plays with a probability of about 3 * (2/3)^60, or 8e-11, and no neighbours
  // match with about (2/3)^59, or 4e-11.
  constexpr int kPlays = 60;
  for (int i = 0; i < kPlays; ++i) audio.Play("Tap");
  const std::vector<std::string> clips = Started();
  ASSERT_EQ(clips.size(), static_cast<std::size_t>(kPlays));
  EXPECT_EQ(std::set<std::string>(clips.begin(), clips.end()),
            (std::set<std::string>{"tap_a", "tap_b", "tap_c"}));
  bool sameClipTwice = false;
  for (std::size_t i = 1; i < clips.size(); ++i) sameClipTwice |= clips[i] == clips[i - 1];
  EXPECT_TRUE(sameClipTwice) << "independent draws repeat a clip now and then";
  // Every play but the first stopped the voice before it: one sounds at the end.
  EXPECT_EQ(RecordsOf(AudioRecord::Kind::Stop).size(), static_cast<std::size_t>(kPlays - 1));
}

TEST_F(AudioManagerTest, WithOverlapASecondPlayIsLayeredOverTheFirst) {
  glint::AudioManager& audio = Manager();
  audio.Play("Charm");
  RunFor(0.2);
  audio.Play("Charm");
  const std::vector<AudioRecord> starts = RecordsOf(AudioRecord::Kind::Start);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_TRUE(Audio().IsPlaying(starts[0].voice));
  EXPECT_TRUE(Audio().IsPlaying(starts[1].voice));
  EXPECT_THAT(RecordsOf(AudioRecord::Kind::Stop), IsEmpty());
}

// One linear level and the decibels expected for it, 20 * log10(volume): 0.5 gives -6.0206. Zero
// has no finite logarithm, so it maps to the floor of -80.
struct MusicLevelCase {
  float volume;
  float decibels;
};

class MusicLevelTest : public AudioManagerTest,
                       public ::testing::WithParamInterface<MusicLevelCase> {};

TEST_P(MusicLevelTest, SetsTheMusicParameterInDecibelsAndThePlayingMusicFollows) {
  glint::AudioManager& audio = Manager();
  audio.Play("Music");
  audio.SetVolumeMusic(GetParam().volume);
  EXPECT_NEAR(*audio.audioMixer().GetFloat("Music"), GetParam().decibels, 1e-3);
  const engine::VoiceId voice = RecordsOf(AudioRecord::Kind::Start).at(0).voice;
  EXPECT_NEAR(*Audio().VolumeOf(voice), GetParam().volume, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Levels, MusicLevelTest,
                         ::testing::Values(MusicLevelCase{1.0f, 0.0f},
                                           MusicLevelCase{0.5f, -6.0206f},
                                           MusicLevelCase{0.0f, -80.0f}));

TEST_F(AudioManagerTest, TheEffectsSwitchMutesSoundingEffectsAtOnceAndLeavesTheMusic) {
  glint::AudioManager& audio = Manager();
  audio.Play("Tap");
  audio.Play("Music");
  const engine::VoiceId tap = RecordsOf(AudioRecord::Kind::Start).at(0).voice;
  const engine::VoiceId music = RecordsOf(AudioRecord::Kind::Start).at(1).voice;
  audio.SetVolumeEffects(false);
  EXPECT_FLOAT_EQ(*audio.audioMixer().GetFloat("Effects"), -80.0f);
  // The floor counts as full silence: a plain conversion of -80 dB would leave a factor of 0.0001,
  // which this comparison would reject.
  EXPECT_FLOAT_EQ(*Audio().VolumeOf(tap), 0.0f);
  EXPECT_FLOAT_EQ(*Audio().VolumeOf(music), 1.0f);
  audio.SetVolumeEffects(true);
  EXPECT_FLOAT_EQ(*Audio().VolumeOf(tap), 0.8f);
}

TEST_F(AudioManagerTest, ValuesAreSetAppliesTheStoredSwitch) {
  glint::AudioManager& audio = Manager();
  effectsOn_ = false;
  // The call takes the switch as it stands now and writes it to the mixer: -80 dB for off, 0 dB
  // for on.
  audio.ValuesAreSet();
  EXPECT_FLOAT_EQ(*audio.audioMixer().GetFloat("Effects"), -80.0f);
  effectsOn_ = true;
  audio.ValuesAreSet();
  EXPECT_FLOAT_EQ(*audio.audioMixer().GetFloat("Effects"), 0.0f);
}

TEST_F(AudioManagerTest, DestroyingTheListenersObjectBuildsNewSourcesOnTheNextListener) {
  glint::AudioManager& audio = Manager();
  audio.Play("Tap");
  Scene().Destroy(*Scene().Find("Main Camera"));
  engine_.RunFrame();
  // The entry must not keep a dangling pointer: its source reads as null once the object is gone,
  // and the next Play builds another on the new listener.
  EXPECT_EQ(SoundNamed("Tap").source, nullptr);
  AddListener("Second Camera");
  audio.Play("Tap");
  const Sound& tap = SoundNamed("Tap");
  ASSERT_NE(tap.source, nullptr);
  EXPECT_EQ(&tap.source->gameObject(), Scene().Find("Second Camera"));
  EXPECT_TRUE(tap.source->isPlaying());
}

// No listener at first: sounds wait until the scene has one.
using AudioManagerWithoutListenerTest = AudioFixture;

TEST_F(AudioManagerWithoutListenerTest, PlayWaitsForAListenerAndThenPlays) {
  glint::AudioManager& audio = Manager();
  log_.clear();
  audio.Play("Tap");
  EXPECT_THAT(Audio().startedClips(), IsEmpty());
  EXPECT_THAT(log_,
              ElementsAre("warning The scene has no audio listener yet; sounds wait for one"));
  AddListener();
  audio.Play("Music");
  // Tap never sounds: a play without a listener is dropped with the warning, not queued until a
  // listener arrives.
  EXPECT_THAT(Audio().startedClips(), ElementsAre("music"));
}

}  // namespace
