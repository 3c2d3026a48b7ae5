/*
 * Checks how a scroll view moves its content by finger, by flick, by mouse wheel and from code,
 * and that the offset stays between 0 and the content height less the view height. Drags are
 * played frame by frame, because the glide after a release depends on how the finger moved just
 * before it. The button on the content makes sure that scrolling also works when it starts on a
 * control.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::PointerEvent;
using engine::ui::Layout;
using engine::ui::RectTransform;
using engine::ui::ScrollView;
using engine::ui::Vec2;

// A view 400 pixels high over content 1000 pixels high, with a button on the content.
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    auto& viewport = Add("view", Layout::Box(0, 100, 300, 400));
    auto& content = Add("content", Layout::TopBand(0, 0), &viewport);
    view_ = &viewport.AddComponent<ScrollView>(content.GetComponent<RectTransform>());
    auto& button = Add("button", Layout::Box(0, 0, 300, 100), &content);
    button.AddComponent<engine::ui::Image>();
    button.AddComponent<engine::ui::Button>();
    engine_.RunFrame();
    // With the view 400 high this allows offsets from 0 to 600.
    view_->SetContentHeight(1000);
  }

  // A drag from the point by dy, in steps of one frame each.
  void Drag(Vec2 from, float dy, int steps) {
    // The finger is left down at the end; the caller ends the gesture with Release.
    platform_.QueuePointer(PointerEvent::Kind::Down, from);
    engine_.RunFrame();
    for (int step = 1; step <= steps; ++step) {
      // Each point is worked out from the start and not from the previous point, so the last one
      // lands on the full dy.
      platform_.QueuePointer(PointerEvent::Kind::Move, {from.x, from.y + dy * step / steps});
      engine_.RunFrame();
    }
  }
  void Release(Vec2 at) {
    platform_.QueuePointer(PointerEvent::Kind::Up, at);
    engine_.RunFrame();
  }
  void Wheel(Vec2 at, float notches) {
    // Goes straight to the event system and not through the platform's queue, so the effect can be
    // checked without running a frame.
    engine_.ui().events().DispatchPointer(engine_.scene(),
                                          {{PointerEvent::Kind::Scroll, at, {0, notches}}});
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine_.RunFrame();
  }

  ScrollView* view_ = nullptr;
};

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndStaysWithinItsEnds) {
  struct Case {
    float dy;
    float offset;
  };
  // Dragging up raises the offset: -200 gives 200, -900 is stopped at the limit of 600, and
  // dragging down from the top stays at 0.
  for (const Case& c : {Case{-200, 200}, Case{-900, 600}, Case{150, 0}}) {
    view_->ScrollTo(0);
    Drag({150, 300}, c.dy, 10);
    EXPECT_FLOAT_EQ(view_->offset(), c.offset) << c.dy;
    // The content's top stands above the view's top by the offset.
    EXPECT_FLOAT_EQ(RectTransform::RectOf(*Root().FindChild("view/content")).y, 100 - c.offset);
    // The finger rests for some frames before it lifts, so that no glide carries over into the
    // next case.
    platform_.QueuePointer(PointerEvent::Kind::Move, {150, 300 + c.dy});
    RunFrames(5);
    Release({150, 300 + c.dy});
  }
}

TEST_F(ScrollViewTest, AFlickGlidesOnAndComesToRestWithoutLeavingTheContent) {
  // Leaves room up to an offset of 19600, so the glide comes to rest by itself and not at the end.
  view_->SetContentHeight(20000);
  Drag({150, 450}, -300, 3);
  Release({150, 150});
  const float released = view_->offset();
  RunFrames(3);
  EXPECT_GT(view_->offset(), released);
  EXPECT_TRUE(view_->isGliding());
  RunFrames(300);
  EXPECT_FALSE(view_->isGliding());
  const float rested = view_->offset();
  RunFrames(3);
  EXPECT_FLOAT_EQ(view_->offset(), rested);

  // A flick towards the end stops at the end.
  view_->SetContentHeight(1000);
  view_->ScrollTo(0);
  // The drag itself covers 300 of the 600 pixels; the glide has to cover the rest and stop exactly
  // there.
  Drag({150, 450}, -300, 3);
  Release({150, 150});
  RunFrames(30);
  EXPECT_FLOAT_EQ(view_->offset(), view_->maxOffset());
  EXPECT_FALSE(view_->isGliding());
}

TEST_F(ScrollViewTest, AFingerHeldStillBeforeTheReleaseDoesNotGlide) {
  Drag({150, 450}, -300, 3);
  RunFrames(10);
  Release({150, 150});
  const float released = view_->offset();
  RunFrames(5);
  EXPECT_FLOAT_EQ(view_->offset(), released);
}

TEST_F(ScrollViewTest, TheWheelScrollsTheViewUnderTheMouseEvenOverItsControls) {
  // Negative notches scroll towards the end. The point 150,150 is on the button, which spans 100
  // to 200 down. Fifty notches back stop at 0, and y 700 is below the view, which ends at 500.
  Wheel({150, 150}, -2);
  EXPECT_FLOAT_EQ(view_->offset(), 2 * view_->wheelStep);
  Wheel({150, 150}, 1);
  EXPECT_FLOAT_EQ(view_->offset(), view_->wheelStep);
  Wheel({150, 150}, 50);
  EXPECT_FLOAT_EQ(view_->offset(), 0);
  Wheel({150, 700}, -1);
  EXPECT_FLOAT_EQ(view_->offset(), 0) << "outside the view";
}

TEST_F(ScrollViewTest, ShorterContentPullsTheOffsetBackAndAnnouncesIt) {
  std::vector<float> announced;
  const engine::Subscription token =
      view_->onValueChanged.Subscribe([&](float offset) { announced.push_back(offset); });
  view_->ScrollTo(600);
  // The greatest offset drops to 500 - 400 = 100, and with 300, less than the view's height, to 0.
  // Both corrections are announced like a scroll.
  view_->SetContentHeight(500);
  EXPECT_FLOAT_EQ(view_->offset(), 100);
  view_->SetContentHeight(300);
  EXPECT_FLOAT_EQ(view_->offset(), 0);
  EXPECT_EQ(announced, (std::vector<float>{600, 100, 0}));
}

}  // namespace
