/*
 * Checks the press animation of a button with a shadow: while pressed, the button moves down and
 * right and the shadow's offset goes to zero, and both return afterwards. The tests read the
 * button's rectangle and the shadow's distance after a frame has run, or the draw list for what is
 * painted.
 */
#include "ui/ButtonUIAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ComponentFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace {

using engine::PointerEvent;
using engine::ui::Rect;
using engine::ui::Vec2;

// A button "Go" at 100,100 of 200x80 with a shadow 6 pixels right and down.
class ButtonUIAnimationTest : public ComponentFixture {
 protected:
  ButtonUIAnimationTest() {
    engine::GameObject& go = Add("Go", engine::ui::Layout::Box(100, 100, 200, 80));
    go.AddComponent<engine::ui::Image>("", engine::ui::Color::White());
    go.AddComponent<engine::ui::Button>();
    shadow_ = &go.AddComponent<engine::ui::Shadow>(Vec2{6, 6});
    go.AddComponent<glint::ButtonUIAnimation>();
    engine_.RunFrame();
  }

  Rect ButtonRect() {
    return Scene().Find("Go")->GetComponent<engine::ui::RectTransform>()->WorldRect();
  }

  // Belongs to the "Go" object; the test only looks at it.
  engine::ui::Shadow* shadow_ = nullptr;
};

TEST_F(ButtonUIAnimationTest, PressingSinksTheButtonOntoItsShadowAndReleasingRestoresBoth) {
  Pointer(PointerEvent::Kind::Down, {200, 140});
  engine_.RunFrame();
  // The button moves by 8 on both axes, not by the shadow's 6, and keeps its size.
  EXPECT_EQ(ButtonRect(), (Rect{108, 108, 200, 80}));
  EXPECT_EQ(shadow_->effectDistance(), (Vec2{0, 0}));
  Pointer(PointerEvent::Kind::Up, {200, 140});
  engine_.RunFrame();
  EXPECT_EQ(ButtonRect(), (Rect{100, 100, 200, 80}));
  EXPECT_EQ(shadow_->effectDistance(), (Vec2{6, 6}));
}

TEST_F(ButtonUIAnimationTest, AButtonHiddenWhilePressedStandsUpAgain) {
  Pointer(PointerEvent::Kind::Down, {200, 140});
  engine_.RunFrame();
  // No release is ever sent, so hiding has to undo the press; otherwise the button would come back
  // at 108,108. The next line relies on Find also returning an inactive object.
  Scene().Find("Go")->SetActive(false);
  Scene().Find("Go")->SetActive(true);
  engine_.RunFrame();
  EXPECT_EQ(ButtonRect(), (Rect{100, 100, 200, 80}));
  EXPECT_EQ(shadow_->effectDistance(), (Vec2{6, 6}));
}

TEST_F(ButtonUIAnimationTest, TheShadowIsDrawnBehindTheButtonAtItsOffset) {
  // Commands are painted in list order, so the shadow has to come first. Its rectangle is the
  // button's moved by 6,6.
  const std::vector<engine::ui::DrawCommand> commands = engine::ui::BuildDrawList(Scene());
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].rect, (Rect{106, 106, 200, 80}));
  EXPECT_EQ(commands[0].color, shadow_->color());
  EXPECT_EQ(commands[1].rect, (Rect{100, 100, 200, 80}));
}

}  // namespace
