/*
 * Tests a script that plays a light stripe's clip across a button, both on a click and by itself
 * after random pauses. The fixture drives a clickable button through the engine, while the seed
 * test builds an engine of its own for each run, so that runs share nothing but the seed. Shines
 * are found by polling isPlaying once per frame.
 */
#include "ui/lightScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ComponentFixture.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "headless/HeadlessPlatform.h"
#include "ui/RandomSeeds.h"

namespace {

using engine::anim::AnimationTrack;

// The main action button "Play" with a light stripe that crosses it in 0.6 s.
class lightScriptTest : public ComponentFixture {
 protected:
  lightScriptTest() {
    engine::GameObject& play = Add("Play", engine::ui::Layout::Box(100, 100, 400, 100));
    play.AddComponent<engine::ui::Image>();
    play.AddComponent<engine::ui::Button>();
    // The stripe spans x -60 to -20 within the button, and the clip's offset of 520 takes it to
    // 460 to 500. It therefore starts and ends outside the button's width of 400.
    Add("Light", engine::ui::Layout::Box(-60, 0, 40, 100), &play).AddComponent<engine::ui::Image>();
    shine_ = &play.AddComponent<engine::anim::Animation>();
    shine_->AddClip(
        {"Shine", {AnimationTrack::Offset("Light", {{0.0f, {0, 0}}, {0.6f, {520, 0}}})}}, "Shine");
    play.AddComponent<glint::lightScript>();
    engine_.RunFrame();
  }

  float Playhead() { return shine_->State("Shine")->time; }

  engine::anim::Animation* shine_ = nullptr;
};

TEST_F(lightScriptTest, AClickShinesAndAClickDuringTheShineDoesNotRestartIt) {
  Tap({300, 150});
  ASSERT_TRUE(shine_->isPlaying());
  RunFor(0.3);
  const float halfway = Playhead();
  Tap({300, 150});
  EXPECT_GT(Playhead(), halfway);
  // About 0.8 s have passed since the first click, more than the clip's 0.6 s. Had the second
  // click restarted it, only about 0.5 s would have been played and it would still be running.
  RunFor(0.5);
  EXPECT_FALSE(shine_->isPlaying());
  Tap({300, 150});
  EXPECT_TRUE(shine_->isPlaying());
  EXPECT_LT(Playhead(), halfway);
}

TEST_F(lightScriptTest, TheShineComesBackByItselfNowAndThen) {
  int shines = 0;
  bool wasPlaying = false;
  // Pauses last 15 to 30 s: two minutes bring at least four shines and at most eight.
  for (int frame = 0; frame < 120 * 30; ++frame) {
    engine_.RunFrame();
    // A shine lasts many frames, so only the change from stopped to playing is counted.
    if (shine_->isPlaying() && !wasPlaying) ++shines;
    wasPlaying = shine_->isPlaying();
  }
  EXPECT_GE(shines, 4);
  EXPECT_LE(shines, 8);
}

// The frames, over two minutes, at which a shine under the given app seed begins by itself.
std::vector<int> ShineStarts(std::uint32_t seed) {
  // Declared before the engine that uses it, so it is destroyed after it.
  headless::HeadlessPlatform platform;
  engine::Engine engine(platform);
  glint::RandomSeeds seeds(seed);
  // The seeds are in place before the script is added and the first frame runs.
  engine.assets().Add(seeds);
  engine::GameObject& play = engine.scene().CreateObject("Play");
  engine::GameObject& light = play.CreateChild("Light");
  light.AddComponent<engine::ui::RectTransform>(engine::ui::Layout::Box(0, 0, 40, 100));
  auto& shine = play.AddComponent<engine::anim::Animation>();
  shine.AddClip({"Shine", {AnimationTrack::Offset("Light", {{0.0f, {0, 0}}, {0.6f, {520, 0}}})}},
                "Shine");
  // No Button is added and nothing taps, so each start recorded below comes from the script's own
  // timing.
  play.AddComponent<glint::lightScript>();
  std::vector<int> starts;
  bool wasPlaying = false;
  for (int frame = 0; frame < 120 * 30; ++frame) {
    engine.RunFrame();
    if (shine.isPlaying() && !wasPlaying) starts.push_back(frame);
    wasPlaying = shine.isPlaying();
  }
  return starts;
}

TEST(lightScriptSeedTest, OneAppSeedShinesAtTheSameFramesRunAfterRun) {
  const std::vector<int> first = ShineStarts(7);
  // Two empty lists would compare equal, so the run has to contain shines for the next check to
  // mean anything.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(ShineStarts(7), first);
  // A different seed must change the frames; otherwise a fixed schedule that ignores the seed
  // would pass too.
  EXPECT_NE(ShineStarts(8), first);
}

}  // namespace
