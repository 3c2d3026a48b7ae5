/*
 * Checks the manager's volume fades by their arithmetic. A fade moves the source's volume in steps
 * about a tenth of a second apart, the first one within the call itself, so a test can read the
 * step size before any frame runs. One lock covers the whole catalogue: a fade asked for while
 * another runs is ignored, and several tests prove the lock is free by starting a further fade and
 * seeing its first step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "AudioFixture.h"
#include "audio/AudioManager.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

// A catalogue at gain 1 whose sources have been set up by a first play.
class FadeTest : public AudioFixture {
 protected:
  FadeTest() {
    AddListener();
    glint::AudioManager& audio = Manager();
    // VolumeOf reads through the source, which a first play sets up, so both entries used below
    // are played here.
    audio.Play("Music");
    audio.Play("Charm");
  }

  // Hides the fixture's own Audio(), which returns the recording backend; in these tests the name
  // means the manager.
  glint::AudioManager& Audio() { return *manager_; }
  float VolumeOf(const std::string& name) { return SoundNamed(name).source->volume(); }
  // Long enough for any fade of up to a second and its frame-by-frame waits.
  void LetFadeFinish() { RunFor(1.5); }
};

enum class Direction { Out, In };

struct ClampCase {
  Direction direction;
  float duration;
  float percentage;
  // The volume after the ramp's first step, which runs at once: it shows the clamped values.
  float afterFirstStep;
};

class FadeClampTest : public FadeTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(FadeClampTest, DurationAndPercentageAreHeldWithinTheirRanges) {
  const ClampCase& c = GetParam();
  if (c.direction == Direction::In) {
    // A fade-in at full volume is refused, so the source is silenced first.
    SoundNamed("Music").source->SetVolume(0.0f);
    Audio().FadeInVolume("Music", c.duration, c.percentage);
  } else {
    Audio().FadeOutVolume("Music", c.duration, c.percentage);
  }
  EXPECT_FLOAT_EQ(VolumeOf("Music"), c.afterFirstStep);
}

// Each step is the percentage divided by the number of steps: 50 % over 1 s is 0.5 / 10, so a
// fade-in from 0 first reaches 0.05.
INSTANTIATE_TEST_SUITE_P(
    Clamps, FadeClampTest,
    ::testing::Values(ClampCase{Direction::Out, 30.0f, 100.0f, 0.99f},  // 10 s: 100 steps
                      ClampCase{Direction::Out, 0.05f, 100.0f, 0.5f},   // 0.2 s: 2 steps
                      ClampCase{Direction::Out, 1.0f, 150.0f, 0.9f},    // 100 %
                      ClampCase{Direction::In, 30.0f, 100.0f, 0.01f},
                      ClampCase{Direction::In, 1.0f, 50.0f, 0.05f}));

TEST_F(FadeTest, AFullFadeOutOverOneSecondEndsSilentAndFreesTheNextFade) {
  Audio().FadeOutVolume("Music", 1.0f);
  LetFadeFinish();
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 0.0f);
  Audio().FadeInVolume("Music", 1.0f);
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 0.1f);
  LetFadeFinish();
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 1.0f);
}

TEST_F(FadeTest, AnOddDurationEndsOnATenthDespiteTheExtraStep) {
  // 0.5 s takes six steps of 0.1; the level is held at 0 and rounded there.
  Audio().FadeOutVolume("Music", 0.5f, 50.0f);
  LetFadeFinish();
  // Half the volume over five tenths makes steps of 0.1; six of them bring 1.0 to 0.4, and callers
  // get that value, not 0.5.
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 0.4f);
}

TEST_F(FadeTest, AFadeRequestedWhileAnotherRunsHasNoEffectEvenOnAnotherEntry) {
  Audio().FadeOutVolume("Music", 1.0f);
  Audio().FadeOutVolume("Charm", 1.0f);
  RunFor(0.5);
  // An accepted fade would have taken Charm to 0.9 within the call, so an unchanged 1.0 shows the
  // request was dropped.
  EXPECT_FLOAT_EQ(VolumeOf("Charm"), 1.0f);
  EXPECT_LT(VolumeOf("Music"), 1.0f);
}

TEST_F(FadeTest, FadingOutASilentEntryOrInAFullOneIsRefusedWithAWarning) {
  Audio().FadeInVolume("Music", 1.0f);
  EXPECT_THAT(log_, Contains("warning Se está llamando un FadeInVolumen con el volumen del clip "
                             "ya al máximo!"));
  SoundNamed("Music").source->SetVolume(0.0f);
  Audio().FadeOutVolume("Music", 1.0f);
  EXPECT_THAT(log_, Contains("warning Se está llamando un FadeOutVolumen con el volumen del clip "
                             "ya al mínimo!"));
  RunFor(0.5);
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 0.0f);
}

TEST_F(FadeTest, FadeOutFadeInDipsToHalfAndComesBackAfterTheWait) {
  Audio().FadeOutFadeIn("Music", 2.0f);
  RunFor(1.5);
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 0.5f);
  RunFor(2.5);
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 1.0f);
  // The lock is free again.
  Audio().FadeOutVolume("Music", 1.0f);
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 0.9f);
}

TEST_F(FadeTest, AFadeOfASourceDestroyedOnTheWayEndsQuietlyAndFreesTheLock) {
  Audio().FadeOutVolume("Music", 1.0f);
  Scene().Destroy(*Scene().Find("Main Camera"));
  LetFadeFinish();
  AddListener("Second Camera");
  // Builds a new source on the second camera at full gain, so 0.9 below is the first step of a
  // fresh fade and not a remnant of the old one.
  Audio().Play("Music");
  Audio().FadeOutVolume("Music", 1.0f);
  EXPECT_FLOAT_EQ(VolumeOf("Music"), 0.9f);
}

}  // namespace
