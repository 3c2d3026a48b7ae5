/*
 * Checks how a layout turns into a rectangle, first as plain arithmetic against a given parent and
 * then on real objects under the canvas. The object tests cover nesting, a canvas that changes its
 * width, and resizing about the centre. Sizes and positions are in canvas pixels with y growing
 * downwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using engine::ui::Layout;
using engine::ui::Rect;

struct LayoutCase {
  const char* name;
  Layout layout;
  Rect expected;
};

TEST(LayoutTest, ResolvesInsideTheParent) {
  const Rect parent{100.0f, 200.0f, 400.0f, 600.0f};
  // The parent spans 100 to 500 across and 200 to 800 down, so its centre is 300,500. A centred
  // 100 by 50 box therefore starts at 250,475. The box at the bottom centre has its own centre at
  // 300,760 after the offset of -40, hence 260,720. The bottom band ends 10 above 800 and is 100
  // high, hence 690.
  const LayoutCase cases[] = {
      {"fill", Layout::Fill(), {100, 200, 400, 600}},
      {"fill with inset", Layout::Fill(10), {110, 210, 380, 580}},
      {"box from the top left", Layout::Box(20, 30, 50, 60), {120, 230, 50, 60}},
      {"centred", Layout::Centered(0, 0, 100, 50), {250, 475, 100, 50}},
      {"centred and moved", Layout::Centered(-50, 20, 100, 50), {200, 495, 100, 50}},
      {"at the bottom centre", Layout::At({0.5f, 1.0f}, 0, -40, 80, 80), {260, 720, 80, 80}},
      {"top band", Layout::TopBand(10, 100, 20), {120, 210, 360, 100}},
      {"bottom band", Layout::BottomBand(10, 100), {100, 690, 400, 100}},
  };
  for (const auto& testCase : cases)
    EXPECT_EQ(testCase.layout.Resolve(parent), testCase.expected) << testCase.name;
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, NestedObjectsResolveAgainstTheCanvas) {
  // The canvas is 1280 high, so the panel's top is at 1080 and the button, 10 further down, at
  // 1090.
  auto& panel = Add("panel", Layout::BottomBand(0, 200));
  auto& button = Add("button", Layout::Box(10, 10, 100, 50), &panel);
  auto& label = button.CreateChild("label");
  EXPECT_EQ(engine::ui::RectTransform::RectOf(button), (Rect{10, 1090, 100, 50}));
  // An object without a place of its own shares its parent's.
  EXPECT_EQ(engine::ui::RectTransform::RectOf(label), (Rect{10, 1090, 100, 50}));
}

TEST_F(RectTransformTest, AWiderCanvasStretchesOnlyStretchedLayouts) {
  auto& band = Add("band", Layout::TopBand(0, 100));
  auto& box = Add("box", Layout::Box(0, 0, 100, 100));
  engine_.ui().SetCanvasSize(engine_.scene(), {900.0f, 1280.0f});
  EXPECT_EQ(engine::ui::RectTransform::RectOf(band).width, 900.0f);
  EXPECT_EQ(engine::ui::RectTransform::RectOf(box).width, 100.0f);
}

TEST_F(RectTransformTest, SetSizeKeepsTheCentre) {
  // One layout of fixed size and two that stretch with the parent: for the stretched ones the new
  // size must replace an extent that came from the parent.
  const Layout layouts[] = {Layout::Centered(30, -20, 100, 40), Layout::Fill(50),
                            Layout::TopBand(100, 60, 10)};
  for (const Layout& layout : layouts) {
    auto& object = Add("object", layout);
    auto* placed = object.GetComponent<engine::ui::RectTransform>();
    const Rect before = placed->WorldRect();
    placed->SetSize({64.0f, 32.0f});
    const Rect after = placed->WorldRect();
    EXPECT_FLOAT_EQ(after.width, 64.0f);
    EXPECT_FLOAT_EQ(after.height, 32.0f);
    EXPECT_FLOAT_EQ(after.center().x, before.center().x);
    EXPECT_FLOAT_EQ(after.center().y, before.center().y);
  }
}

}  // namespace
