/*
 * Tests a slider that turns drag distance into the playhead of an animation clip, and checks when
 * it hands a drag over to the list around it. Most tests call the slider's drag handlers directly
 * with made-up positions, then read the clip time or where "Content" ended up. The click test
 * sends pointer events through the engine instead. Releases and GoToEnd or GoToStart only set the
 * slider going, so time has to be run before the resting position is checked.
 */
#include "ui/SliderAnimation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ComponentFixture.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::anim::AnimationClip;
using engine::anim::AnimationTrack;
using engine::ui::PointerEventData;
using engine::ui::Vec2;
using ::testing::Contains;

// A scrolling list's stand-in: it takes drags and counts them.
class FakeList : public engine::ui::PointerTarget {
 public:
  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData&) override { ++begins; }
  // Positions are kept in order of arrival, so a test can tell which step of a drag was the first
  // to reach the list.
  void OnDrag(const PointerEventData& event) override { drags.push_back(event.position); }
  void OnEndDrag(const PointerEventData&) override { ++ends; }

  int begins = 0;
  std::vector<Vec2> drags;
  int ends = 0;
};

// A row in a list "List": dragging it 100 pixels slides its "Content" 200 pixels left over a
// clip of 1 s, revealing the "Delete" button. The player starts without the clip, so the slider
// adds it when it starts.
class SliderAnimationTest : public ComponentFixture {
 protected:
  // Lies within the row (x 0 to 720) but left of "Delete" (x 560 to 700), so a press here is not
  // on the excepted object.
  static constexpr Vec2 kStart{400, 150};

  SliderAnimationTest() {
    list_ = &Add("List", engine::ui::Layout::Fill()).AddComponent<FakeList>();
    engine::GameObject& row =
        Add("Row", engine::ui::Layout::Box(0, 100, 720, 120), &list_->gameObject());
    row.AddComponent<engine::ui::Image>();
    row.AddComponent<engine::anim::Animation>();
    Add("Content", engine::ui::Layout::Fill(), &row);
    Add("Delete", engine::ui::Layout::Box(560, 20, 140, 80), &row)
        .AddComponent<engine::ui::Button>();
    AnimationClip slide{"Slide",
                        {AnimationTrack::Offset("Content", {{0.0f, {0, 0}}, {1.0f, {-200, 0}}})}};
    slider_ = &row.AddComponent<glint::SliderAnimation>(slide, "List",
                                                        std::vector<std::string>{"Delete"});
    slider_->isHorizontal = true;
    // With a clip of 1 s, each pixel dragged is worth 0.01 s of playhead: 30 pixels give a time of
    // 0.3.
    slider_->distance = 100.0f;
    // The slider adds its clip during this frame. Without it, State() would have no "Slide" to
    // dereference.
    engine_.RunFrame();
  }

  engine::anim::AnimationState& State() {
    return *slider_->gameObject().GetComponent<engine::anim::Animation>()->State("Slide");
  }
  // Reads the world position, so it shows what the clip did to the object and not just where the
  // playhead stands: 0 is closed and -200 fully open.
  float ContentX() {
    return Scene()
        .Find("List/Row/Content")
        ->GetComponent<engine::ui::RectTransform>()
        ->WorldRect()
        .x;
  }

  // A drag through the slider's handlers: begins at the first point, steps to the others and
  // ends at the last.
  void Drag(std::vector<Vec2> points, Vec2 press = kStart) {
    slider_->OnBeginDrag({points.front(), press, {}});
    // The first point is sent as a step as well. It repeats the position of the begin event, so it
    // adds no movement.
    for (Vec2 point : points) slider_->OnDrag({point, press, {}});
    slider_->OnEndDrag({points.back(), press, {}});
  }
  void Open() {
    slider_->GoToEnd();
    // Longer than the 1 s clip, so the slider is at rest at its end when this returns.
    RunFor(1.5);
  }

  FakeList* list_ = nullptr;
  glint::SliderAnimation* slider_ = nullptr;
};

TEST_F(SliderAnimationTest, AMostlyVerticalSwipeIsHandedToTheListAfterTheStepThatShowsIt) {
  slider_->OnBeginDrag({kStart, kStart, {}});
  slider_->OnDrag({{398, 151}, kStart, {}});
  slider_->OnDrag({{396, 155}, kStart, {}});  // 4 px down in one step, 4 px from the start
  slider_->OnDrag({{380, 190}, kStart, {}});
  slider_->OnDrag({{300, 260}, kStart, {}});
  // The slider followed the first two steps only: 4 of its 100 pixels.
  EXPECT_FLOAT_EQ(State().time, 0.04f);
  EXPECT_EQ(list_->begins, 1);
  // The step to {396, 155} appears here and also counts in the slider's 0.04 s: the step that
  // reveals the swipe goes to both. The first step, {398, 151}, never reaches the list.
  EXPECT_EQ(list_->drags, (std::vector<Vec2>{{396, 155}, {380, 190}, {300, 260}}));
  slider_->OnEndDrag({{300, 260}, kStart, {}});
  EXPECT_EQ(list_->ends, 1);
  // 4 of 100 pixels is too little to open the slider, so after the release it must run back to
  // closed even though the list took the drag.
  RunFor(1.5);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
}

// The x positions of successive steps, all starting from x 400, and the clip time expected after
// the last one.
struct HeldCase {
  std::vector<float> xs;
  float time;
};

class SliderHeldTest : public SliderAnimationTest,
                       public ::testing::WithParamInterface<HeldCase> {};

TEST_P(SliderHeldTest, DraggingIsHeldBetweenClosedAndFullyOpen) {
  slider_->OnBeginDrag({kStart, kStart, {}});
  // Limits apply at each step, not to the total. For {250, 300} the time stops at 1.0 after 150
  // pixels left, and 50 pixels back give 0.5; limiting only the net 100 pixels would leave it at
  // 1.0.
  for (float x : GetParam().xs) slider_->OnDrag({{x, kStart.y}, kStart, {}});
  EXPECT_FLOAT_EQ(State().time, GetParam().time);
}

INSTANTIATE_TEST_SUITE_P(Drags, SliderHeldTest,
                         ::testing::Values(HeldCase{{370}, 0.3f},         // 30 px left
                                           HeldCase{{250}, 1.0f},         // 150 px left
                                           HeldCase{{250, 500}, 0.0f},    // back past the start
                                           HeldCase{{250, 300}, 0.5f}));  // held open, then back 50

// The threshold counts from the side where the drag starts. With 20, a closed slider dragged 30
// opens and an open one dragged 30 shuts, although the latter still stands 70 pixels open at
// release.
struct ReleaseCase {
  int umbral;
  bool startOpen;
  // How far the drag goes towards the other end, in pixels of the slider's 100.
  float pixels;
  bool endsOpen;
};

class SliderReleaseTest : public SliderAnimationTest,
                          public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(SliderReleaseTest, ReleaseCompletesTowardsTheSideOfTheThreshold) {
  const ReleaseCase& c = GetParam();
  // Set after the fixture's first frame, so the slider has to read the threshold later than its
  // start.
  slider_->umbral = c.umbral;
  if (c.startOpen) Open();
  // Opening drags go left, to smaller x, and closing drags go right.
  const float towards = c.startOpen ? kStart.x + c.pixels : kStart.x - c.pixels;
  Drag({kStart, {towards, kStart.y}});
  RunFor(1.5);
  EXPECT_FLOAT_EQ(ContentX(), c.endsOpen ? -200.0f : 0.0f);
  EXPECT_EQ(slider_->InEnd(), c.endsOpen);
}

INSTANTIATE_TEST_SUITE_P(Releases, SliderReleaseTest,
                         ::testing::Values(ReleaseCase{50, false, 60, true},
                                           ReleaseCase{50, false, 40, false},
                                           ReleaseCase{50, true, 30, true},
                                           ReleaseCase{20, false, 30, true},
                                           ReleaseCase{20, true, 30, false}));

TEST_F(SliderAnimationTest, ADragThatBeginsOnAnExceptedObjectMovesNeitherSliderNorList) {
  const Vec2 onDelete{600, 150};
  // The steps move 100 pixels left and 40 up, enough to open the slider or show a swipe, so the
  // unchanged clip and empty list come from where the press landed.
  Drag({onDelete, {598, 160}, {500, 190}}, onDelete);
  EXPECT_FLOAT_EQ(State().time, 0.0f);
  EXPECT_TRUE(list_->drags.empty());
  // The next drag is the slider's again.
  Drag({kStart, {340, kStart.y}});
  // 60 pixels left were released. Reaching -200 shows that the exception lasted for one drag only.
  RunFor(1.5);
  EXPECT_FLOAT_EQ(ContentX(), -200.0f);
}

TEST_F(SliderAnimationTest, AClickWithoutDragIsTheSlidersClickAndADragIsNot) {
  int clicks = 0;
  // The lambda refers to the local counter, which is declared first and so outlives this handle.
  auto counting = slider_->onClick.Subscribe([&] { ++clicks; });
  Tap({100, 150});
  EXPECT_EQ(clicks, 1);
  Pointer(engine::PointerEvent::Kind::Down, {300, 150});
  // Three moves cover 100 pixels, the slider's full distance, so the same gesture must open it
  // without raising a click.
  for (float x : {280.0f, 240.0f, 200.0f}) Pointer(engine::PointerEvent::Kind::Move, {x, 150});
  Pointer(engine::PointerEvent::Kind::Up, {200, 150});
  engine_.RunFrame();
  EXPECT_EQ(clicks, 1);
  RunFor(1.5);
  EXPECT_FLOAT_EQ(ContentX(), -200.0f);
}

TEST_F(SliderAnimationTest, TheEndCallbacksFireOnlyAfterACompletedRunTheOtherWay) {
  int goingEnd = 0;
  int goingBegin = 0;
  auto end = slider_->onGoingEnd.Subscribe([&] { ++goingEnd; });
  auto begin = slider_->onGoingBegin.Subscribe([&] { ++goingBegin; });
  Drag({kStart, {320, kStart.y}});  // released open
  Drag({kStart, {460, kStart.y}});  // released shut
  // No time runs between the two drags, so neither release has completed its run when the next
  // begins, and no callback may fire.
  EXPECT_EQ(goingEnd + goingBegin, 0);
  Open();
  slider_->GoToStart();
  // Checked before any time runs: the callback comes with the call that starts the way back, not
  // on arrival.
  EXPECT_EQ(goingBegin, 1);
  RunFor(1.5);
  slider_->GoToEnd();
  // GoToEnd was also called inside Open(), so a total of 1 means that only one of the two calls
  // raised the callback.
  EXPECT_EQ(goingEnd, 1);
}

struct DirectionCase {
  bool isHorizontal;
  bool backwards;
  Vec2 move;
  bool opens;
};

class SliderDirectionTest : public SliderAnimationTest,
                            public ::testing::WithParamInterface<DirectionCase> {};

// Screen pixels with y growing upwards: a vertical slider opens downwards on the canvas.
TEST_P(SliderDirectionTest, TheDragThatOpensFollowsTheAxisAndBackwards) {
  // Both flags change after the slider has started, so they must be taken into account when the
  // drag is handled.
  slider_->isHorizontal = GetParam().isHorizontal;
  slider_->backwards = GetParam().backwards;
  slider_->OnBeginDrag({kStart, kStart, {}});
  slider_->OnDrag({kStart + GetParam().move, kStart, {}});
  // A closed slider dragged the wrong way is held at 0, so any time above 0 means that the move
  // opened it.
  EXPECT_EQ(State().time > 0.0f, GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Directions, SliderDirectionTest,
                         ::testing::Values(DirectionCase{true, false, {-50, 0}, true},
                                           DirectionCase{true, false, {50, 0}, false},
                                           DirectionCase{true, true, {50, 0}, true},
                                           DirectionCase{false, false, {0, 50}, true},
                                           DirectionCase{false, false, {0, -50}, false},
                                           DirectionCase{false, true, {0, -50}, true}));

TEST_F(SliderAnimationTest, ASliderWithoutAClipSaysSo) {
  // Has an Animation but gets no clip, so the missing clip is the only thing left to report. The
  // error is looked for after one frame, which lets the component start.
  Add("Bare", engine::ui::Layout::Fill())
      .AddComponent<engine::anim::Animation>()
      .gameObject()
      .AddComponent<glint::SliderAnimation>(std::nullopt);
  engine_.RunFrame();
  EXPECT_THAT(log_, Contains("error No clip is attached"));
}

}  // namespace
