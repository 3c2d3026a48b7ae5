/*
 * Checks how an AnimationController turns named parameters into clips played on the Animation
 * beside it. The fixture gives the row two clips, then ties a switch to one and a trigger to the
 * other. Tests set a parameter, run frames and look at the clip's state, the row's place or
 * opacity, and the log.
 */
#include "engine/anim/AnimationController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimFixture.h"

namespace {

using engine::anim::WrapMode;
using ::testing::Contains;

// "Info" slides the row open and shut; "Delete" fades it out.
class AnimationControllerTest : public AnimFixture {
 protected:
  AnimationControllerTest() {
    player_.AddClip(Slide(WrapMode::Once), "Slide");
    player_.AddClip(FadeOut(), "FadeOut");
    controller_.AddBool("Info", "Slide");
    controller_.AddTrigger("Delete", "FadeOut");
  }

  engine::anim::AnimationState& SlideState() { return *player_.State("Slide"); }

  engine::anim::AnimationController& controller_ =
      row_.AddComponent<engine::anim::AnimationController>();
};

TEST_F(AnimationControllerTest, ASwitchPlaysForwardsAndTurnsBackFromWhereItStands) {
  controller_.SetBool("Info", true);
  RunFor(0.5);
  const float halfway = SlideState().time;
  // Nominally 0.5; the loose bound leaves room for frame steps.
  ASSERT_GT(halfway, 0.3f);
  controller_.SetBool("Info", false);
  engine_.RunFrame();
  EXPECT_LT(SlideState().time, halfway);
  // One frame later the playhead is just below where it stood. A restart from the clip's end would
  // have put it near 1.0 instead.
  EXPECT_GT(SlideState().time, halfway - 0.1f);
  RunFor(1.0);
  EXPECT_EQ(RowRect(), kRest);
  EXPECT_FALSE(controller_.GetBool("Info"));
}

TEST_F(AnimationControllerTest, SettingTheValueASwitchHasChangesNothing) {
  controller_.SetBool("Info", true);
  RunFor(1.5);
  // The clip has finished at x = 0 and is disabled. Replaying it would enable it and throw the row
  // back towards x = 100.
  controller_.SetBool("Info", true);
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(RowRect().x, 0.0f);
  EXPECT_FALSE(SlideState().enabled);
}

TEST_F(AnimationControllerTest, ATriggerPlaysItsClipFromTheStartEachTime) {
  controller_.SetTrigger("Delete");
  RunFor(0.5);
  controller_.SetTrigger("Delete");
  // The playhead is back at 0 at once, before another frame runs.
  EXPECT_FLOAT_EQ(player_.State("FadeOut")->time, 0.0f);
  RunFor(1.5);
  EXPECT_FLOAT_EQ(RowAlpha(), 0.0f);
}

TEST_F(AnimationControllerTest, UnknownParametersAndMissingClipsAreTold) {
  // "Delete" exists, but as a trigger: switches and triggers are looked up separately.
  controller_.SetBool("Delete", true);
  controller_.SetTrigger("Open");
  controller_.AddTrigger("Shine", "Light");
  controller_.SetTrigger("Shine");
  EXPECT_THAT(log_, Contains("warning The animation controller on Row has no switch \"Delete\""));
  EXPECT_THAT(log_, Contains("warning The animation controller on Row has no trigger \"Open\""));
  EXPECT_THAT(log_, Contains("error The animation controller on Row finds no clip \"Light\" for "
                             "\"Shine\""));
  EXPECT_FALSE(player_.isPlaying());
}

}  // namespace
