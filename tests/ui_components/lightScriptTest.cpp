#include "ui/lightScript.h"

#include <gtest/gtest.h>

#include "ComponentFixture.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace {

using engine::anim::AnimationTrack;

// The main action button "Play" with a light stripe that crosses it in 0.6 s.
class lightScriptTest : public ComponentFixture {
 protected:
  lightScriptTest() {
    engine::GameObject& play = Add("Play", engine::ui::Layout::Box(100, 100, 400, 100));
    play.AddComponent<engine::ui::Image>();
    play.AddComponent<engine::ui::Button>();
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
    if (shine_->isPlaying() && !wasPlaying) ++shines;
    wasPlaying = shine_->isPlaying();
  }
  EXPECT_GE(shines, 4);
  EXPECT_LE(shines, 8);
}

}  // namespace
