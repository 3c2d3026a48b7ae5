/*
 * Checks the Animation player: how clips advance, stop, clamp and pose the widgets they target.
 * Tests add clips to the fixture's row, play them, run frames and compare the resulting rectangle,
 * opacity or colour. Clip time and pose are checked apart, since a clamped clip's time runs on
 * while its pose holds. Some tests set the speed to 0 and place the playhead by hand, so that the
 * pose depends on no frame step.
 */
#include "engine/anim/Animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::anim::AnimationClip;
using engine::anim::AnimationTrack;
using engine::anim::WrapMode;
using ::testing::ElementsAre;

using AnimationTest = AnimFixture;

TEST_F(AnimationTest, AClipPlayedOnceStopsInItsEndPoseAndStartsOverWhenPlayedAgain) {
  player_.AddClip(FadeOut(), "FadeOut");
  // Play without a name starts the one clip that was added.
  ASSERT_TRUE(player_.Play());
  RunFor(0.5);
  EXPECT_TRUE(player_.isPlaying());
  EXPECT_GT(RowAlpha(), 0.0f);
  RunFor(1.0);
  EXPECT_FALSE(player_.isPlaying());
  EXPECT_FLOAT_EQ(RowAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(player_.State("FadeOut")->time, 1.0f);
  player_.Play("FadeOut");
  engine_.RunFrame();
  // One frame after the replay the row is almost opaque again, so the time went back from 1.0 to 0
  // rather than staying at the end.
  EXPECT_GT(RowAlpha(), 0.9f);
}

TEST_F(AnimationTest, AClampedClipRunsOnPastEitherEndHoldingItsPose) {
  player_.AddClip(Slide(WrapMode::ClampForever), "Slide");
  player_.Play("Slide");
  RunFor(2.0);
  engine::anim::AnimationState& state = *player_.State("Slide");
  EXPECT_GT(state.time, state.length());
  EXPECT_TRUE(state.enabled);
  EXPECT_FLOAT_EQ(RowRect().x, 0.0f);
  // Time stands near 2 s here, so 4 s backwards takes it to about -2 s, well before the start,
  // where the first key's pose must hold.
  state.speed = -1.0f;
  RunFor(4.0);
  EXPECT_LT(state.time, 0.0f);
  EXPECT_EQ(RowRect(), kRest);
}

// A playhead time and the row's expected x. Slide goes from x = 100 to x = 0 in one second, so
// 0.25 s gives 100 - 25 = 75; -3 s holds 100 and 7 s holds 0.
struct PlayheadCase {
  float time;
  float x;
};

class PlayheadTest : public AnimFixture, public ::testing::WithParamInterface<PlayheadCase> {};

TEST_P(PlayheadTest, APlayheadSetAnywherePosesAtItOrAtTheNearestEnd) {
  player_.AddClip(Slide(WrapMode::ClampForever), "Slide");
  engine::anim::AnimationState& state = *player_.State("Slide");
  // Keeps the frame below from moving the playhead off the time under test.
  state.speed = 0.0f;
  player_.Play("Slide");
  state.time = GetParam().time;
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(RowRect().x, GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Times, PlayheadTest,
                         ::testing::Values(PlayheadCase{-3.0f, 100.0f}, PlayheadCase{0.25f, 75.0f},
                                           PlayheadCase{1.0f, 0.0f}, PlayheadCase{7.0f, 0.0f}));

TEST_F(AnimationTest, AnOffsetAddsToOtherMovesOfTheWidget) {
  player_.AddClip(Slide(WrapMode::ClampForever), "Slide");
  engine::anim::AnimationState& state = *player_.State("Slide");
  state.speed = 0.0f;
  player_.Play("Slide");
  // Halfway through, the clip shifts the row by -50.
  state.time = 0.5f;
  engine_.RunFrame();
  auto* placed = row_.GetComponent<engine::ui::RectTransform>();
  // The layout is changed while that shift is in force. Going back to time 0 must undo only the
  // clip's own share: x returns to 100 and y keeps the extra 10. A clip that wrote absolute
  // positions would lose the 10.
  engine::ui::Layout moved = placed->layout();
  moved.offsetMin.y += 10;
  moved.offsetMax.y += 10;
  placed->SetLayout(moved);
  state.time = 0.0f;
  engine_.RunFrame();
  EXPECT_EQ(RowRect(), (engine::ui::Rect{100, 210, 300, 80}));
}

TEST_F(AnimationTest, SizeGrowsTowardsTheBottomRightAndTintColoursTheImageOrElseTheText) {
  engine::GameObject& badge =
      engine::ui::AddUiObject(row_, "Badge", engine::ui::Layout::Box(0, 0, 10, 10));
  badge.AddComponent<engine::ui::Image>();
  engine::GameObject& label = engine::ui::AddUiObject(row_, "Label", engine::ui::Layout::Fill());
  label.AddComponent<engine::ui::Text>("Night run");
  const engine::ui::Color red = engine::ui::Color::Hex(0xFF0000);
  // Size keys are added to the widget's own size: 80 + 120 gives a height of 200, with the top
  // left corner staying at 100,200. Badge has only an image and Label only a text, so each tint
  // has one possible target.
  player_.AddClip({"Unfold",
                   {AnimationTrack::Size("", {{0.0f, {0, 0}}, {0.5f, {0, 120}}}),
                    AnimationTrack::Tint("Badge", {{0.0f, red}, {0.5f, red}}),
                    AnimationTrack::Tint("Label", {{0.0f, red}, {0.5f, red}})}},
                  "Unfold");
  player_.Play("Unfold");
  RunFor(1.0);
  EXPECT_EQ(RowRect(), (engine::ui::Rect{100, 200, 300, 200}));
  EXPECT_EQ(badge.GetComponent<engine::ui::Image>()->color(), red);
  EXPECT_EQ(label.GetComponent<engine::ui::Text>()->style().color, red);
}

TEST_F(AnimationTest, TheScreenIsRedrawnWhileTheClipMovesAndNotOnceItRests) {
  player_.AddClip(Slide(WrapMode::ClampForever), "Slide");
  // Gets the first drawing done, so that it is not counted as part of the movement.
  engine_.RunFrame();
  const int before = platform_.presentedFrames();
  player_.Play("Slide");
  RunFor(0.5);
  const int moving = platform_.presentedFrames();
  EXPECT_GE(moving - before, 10);
  RunFor(1.0);
  const int rested = platform_.presentedFrames();
  // The clip is past its end but still enabled, so it is the unchanged pose, not a stopped clip,
  // that keeps frames from being presented.
  RunFor(2.0);
  EXPECT_TRUE(player_.State("Slide")->enabled);
  EXPECT_EQ(platform_.presentedFrames(), rested);
}

TEST_F(AnimationTest, AMissingTargetIsToldOnceAndAnUnknownClipIsRefused) {
  player_.AddClip({"Lost", {AnimationTrack::Opacity("Gone", {{0.0f, 1.0f}, {1.0f, 0.0f}})}},
                  "Lost");
  player_.Play("Lost");
  RunFor(0.5);
  EXPECT_FALSE(player_.Play("Nothing"));
  // The lost clip ran for half a second of frames, yet its warning appears once.
  EXPECT_THAT(log_, ElementsAre("warning The animated object \"Gone\" is not under Row",
                                "warning The animation on Row has no clip \"Nothing\""));
}

TEST_F(AnimationTest, AddingAClipUnderATakenNameReplacesIt) {
  player_.AddClip(FadeOut(), "Go");
  // The name passed here decides, not the clip's own. An opacity of 1 at the end shows that the
  // fade is gone and not playing alongside.
  player_.AddClip(Slide(WrapMode::Once), "Go");
  player_.Play("Go");
  RunFor(1.5);
  EXPECT_FLOAT_EQ(RowRect().x, 0.0f);
  EXPECT_FLOAT_EQ(RowAlpha(), 1.0f);
}

}  // namespace
