/*
 * Checks two helpers that make sound from scene objects: an element that plays one clip and then
 * removes its own object, and a dummy that ties a button's click to an entry of the audio manager.
 * Time passes only when a test runs frames, so removals and clicks are looked for after the frames
 * that handle them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "audio/AudioDummy.h"
#include "audio/AudioElement.h"
#include "engine/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiObject.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class AudioPiecesTest : public AudioFixture {
 protected:
  AudioPiecesTest() {
    AddListener();
    Manager();
  }
};

TEST_F(AudioPiecesTest, AnAudioElementPlaysItsClipOnceAndThenRemovesItsObject) {
  engine::GameObject& object = Scene().CreateObject("Ping");
  object.AddComponent<engine::AudioSource>();
  // The source has to be on the object already, since the element looks for it as soon as it is
  // added; the next test finds the error logged before any frame has run.
  auto& element = object.AddComponent<glint::AudioElement>();
  engine::AudioMixerGroup* effects = manager_->audioMixer().FindGroup("Effects");
  element.SetAudioElementAndPlay(Clip("ping", 0.3f), 0.5f, 1.0f, false, effects);
  ASSERT_EQ(Audio().records().size(), 1u);
  EXPECT_EQ(Audio().records()[0].clip, "ping");
  EXPECT_FLOAT_EQ(Audio().records()[0].volume, 0.5f);
  // The clip lasts 0.3 s, so the object must survive a single frame; 0.5 s more is past the end.
  engine_.RunFrame();
  EXPECT_NE(Scene().Find("Ping"), nullptr);
  RunFor(0.5);
  EXPECT_EQ(Scene().Find("Ping"), nullptr);
}

TEST_F(AudioPiecesTest, AnAudioElementWithoutASourceSaysSoAndRemovesItself) {
  Scene().CreateObject("Mute").AddComponent<glint::AudioElement>();
  EXPECT_THAT(log_, Contains(StartsWith("error The audio element Mute has no audio source")));
  engine_.RunFrame();
  EXPECT_EQ(Scene().Find("Mute"), nullptr);
}

TEST_F(AudioPiecesTest, AButtonPlaysItsSoundThroughTheDummyAtEveryClick) {
  std::vector<std::string> effects;
  auto lines =
      platform_.onEffect.Subscribe([&](const std::string& line) { effects.push_back(line); });
  engine::GameObject& object =
      engine::ui::AddUiObject(Scene().root(), "Save", engine::ui::Layout::Box(0, 0, 100, 100));
  auto& button = object.AddComponent<engine::ui::Button>();
  object.AddComponent<glint::AudioDummy>().PlayOnClick(button, "Music");
  for (int tap = 0; tap < 2; ++tap) {
    // Both events land inside the 100 by 100 box, and each press has its own frame, so two clicks
    // must give two sounds.
    platform_.QueuePointer(engine::PointerEvent::Kind::Down, {50, 50});
    platform_.QueuePointer(engine::PointerEvent::Kind::Up, {50, 50});
    engine_.RunFrame();
  }
  EXPECT_THAT(effects, ElementsAre("sound music", "sound music"));
}

}  // namespace
