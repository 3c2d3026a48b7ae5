/*
 * Checks the thumb that shows where a scroll view stands: its size and place, when it appears, and
 * how it fades. The fixture builds a viewport with content and a band holding the thumb, and
 * connects them through the indicator. Tests then move the view and run frames to let the hold and
 * fade times pass.
 */
#include "engine/ui/ScrollIndicator.h"

#include <gtest/gtest.h>

#include <limits>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::ui::Layout;
using engine::ui::RectTransform;
using engine::ui::ScrollIndicator;

constexpr int kFramesPerSecond = 30;

// A view 400 pixels high at y 100, with an indicator band along its right side.
class ScrollIndicatorTest : public UiFixture {
 protected:
  ScrollIndicatorTest() {
    auto& viewport = Add("view", Layout::Box(0, 100, 300, 400));
    auto& content = Add("content", Layout::TopBand(0, 0), &viewport);
    view_ = &viewport.AddComponent<engine::ui::ScrollView>(content.GetComponent<RectTransform>());
    // Both anchors sit on the right edge, so the band is 8 pixels wide and as high as the view.
    auto& band = Add("band", {{1, 0}, {1, 1}, {-8, 0}, {0, 0}}, &viewport);
    thumb_ = &Add("thumb", Layout::Fill(), &band).AddComponent<engine::ui::Image>();
    band.AddComponent<ScrollIndicator>(*view_, *thumb_);
    engine_.RunFrame();
  }

  void Run(float seconds) {
    // A part of a frame counts as a whole one: 2.5 frames' worth of time runs 3.
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) engine_.RunFrame();
  }
  // The thumb can be out of sight by being inactive or by being fully transparent, so both are
  // checked.
  bool Shown() const { return thumb_->gameObject().ActiveInHierarchy() && thumb_->color().a > 0; }
  engine::ui::Rect Thumb() const { return RectTransform::RectOf(thumb_->gameObject()); }

  engine::ui::ScrollView* view_ = nullptr;
  engine::ui::Image* thumb_ = nullptr;
};

TEST_F(ScrollIndicatorTest, AMovementShowsWhereTheViewStandsAndItFadesAfterwards) {
  view_->SetContentHeight(1000);
  EXPECT_FALSE(Shown()) << "nothing moved yet";
  const struct {
    float offset;
    float top;
  } cases[] = {{0, 100}, {300, 220}, {600, 340}};
  // A view of 400 over 1000 gets a thumb of 160 on its 400-pixel band.
  view_->ScrollTo(10);
  // The thumb can travel 400 - 160 = 240 pixels while the offset goes from 0 to 600, so an offset
  // of 300 puts it 120 below the band's top at 100. The view was moved to 10 beforehand so that
  // the first case, 0, is a real movement.
  for (const auto& testCase : cases) {
    view_->ScrollTo(testCase.offset);
    EXPECT_TRUE(Shown()) << testCase.offset;
    EXPECT_FLOAT_EQ(Thumb().y, testCase.top) << testCase.offset;
    EXPECT_FLOAT_EQ(Thumb().height, 160) << testCase.offset;
  }

  Run(ScrollIndicator::kHoldSeconds - 0.1f);
  EXPECT_FLOAT_EQ(thumb_->color().a, 1.0f) << "held while the movement is recent";
  // This passes the end of the hold and stops halfway through the fade, where the alpha lies
  // strictly between 0 and 1.
  Run(0.1f + ScrollIndicator::kFadeSeconds / 2);
  EXPECT_GT(thumb_->color().a, 0.0f);
  EXPECT_LT(thumb_->color().a, 1.0f) << "fading";
  Run(ScrollIndicator::kFadeSeconds);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(engine_.SecondsUntilDue(), std::numeric_limits<double>::infinity())
      << "a faded indicator leaves nothing to do";

  view_->ScrollTo(100);
  EXPECT_TRUE(Shown()) << "a new movement shows it again";
}

TEST_F(ScrollIndicatorTest, ALongContentKeepsTheThumbVisibleAndAShortOneShowsNone) {
  // In proportion the thumb would be 400 * 400 / 100000 = 1.6 pixels high, so the lower limit
  // applies.
  view_->SetContentHeight(100000);
  view_->ScrollTo(50000);
  EXPECT_FLOAT_EQ(Thumb().height, ScrollIndicator::kShortestThumb);

  // The offset is pulled back from 50000 to 0, and even this change must not show the thumb.
  view_->SetContentHeight(300);
  EXPECT_FLOAT_EQ(view_->offset(), 0);
  EXPECT_FALSE(Shown()) << "the content fits the view";
}

}  // namespace
