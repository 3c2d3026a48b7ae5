/*
 * Checks sound from end to end: names played through the app's AudioManager must come out as
 * platform effect lines, and the effects option must mute them. Played() is the one way in; it
 * empties the list, plays the names and returns what was reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App.h"
#include "audio/AudioManager.h"
#include "headless/HeadlessPlatform.h"
#include "localisation/OptionsManager.h"

namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;

// The whole app on the headless platform: its audio manager reads the shipped catalogue, its
// effects switch is the options manager's, and what plays comes out as "sound" lines.
class AppAudioTest : public ::testing::Test {
 protected:
  // One frame runs before a test body starts using the singletons.
  AppAudioTest() { app_.RunFrame(); }

  std::vector<std::string> Played(const std::vector<std::string>& names) {
    effects_.clear();
    // No frame runs in between, so a line has to be reported within Play itself.
    for (const std::string& name : names) glint::AudioManager::Instance()->Play(name);
    return effects_;
  }

  headless::HeadlessPlatform platform_;
  std::vector<std::string> effects_;
  engine::Subscription lines_ =
      platform_.onEffect.Subscribe([this](const std::string& line) { effects_.push_back(line); });
  glint::App app_{platform_};
};

TEST_F(AppAudioTest, TheShippedSoundsPlayOnThePlatform) {
  // Tap may come out as either of two clips, so both are accepted.
  EXPECT_THAT(
      Played({"Tap", "Charm", "Save", "Music"}),
      ElementsAre(AnyOf("sound tap_a", "sound tap_b"), "sound charm", "sound save", "sound music"));
}

TEST_F(AppAudioTest, TheOptionsEffectsSwitchSilencesAllButTheMusicUntilItIsTurnedBack) {
  glint::OptionsManager& options = *glint::OptionsManager::Instance();
  options.ChangeFX();
  EXPECT_THAT(Played({"Tap", "Save", "Music"}), ElementsAre("sound music"));
  // The switch also moves the mixer's "Effects" value, to -80 when off and back to 0 when on.
  EXPECT_FLOAT_EQ(*glint::AudioManager::Instance()->audioMixer().GetFloat("Effects"), -80.0f);
  options.ChangeFX();
  EXPECT_THAT(Played({"Save"}), ElementsAre("sound save"));
  EXPECT_FLOAT_EQ(*glint::AudioManager::Instance()->audioMixer().GetFloat("Effects"), 0.0f);
}

}  // namespace
