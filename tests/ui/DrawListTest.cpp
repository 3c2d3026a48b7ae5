/*
 * Checks how a scene of UI objects becomes a flat list of draw commands, and when a frame is
 * presented at all. The tests build small trees through the fixture, call BuildDrawList and
 * compare the order, colours, rectangles and clips of the result. Since later commands are drawn
 * over earlier ones, a position in the list is also a depth. The last test runs whole frames and
 * counts those presented.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::Color;
using engine::ui::DrawCommand;
using engine::ui::Layout;

class DrawListTest : public UiFixture {};

TEST_F(DrawListTest, DrawsBackToFrontWithTheGroupsOpacity) {
  auto& card = Add("card", Layout::Box(0, 0, 300, 300));
  card.AddComponent<engine::ui::Group>(0.5f);
  card.AddComponent<engine::ui::Image>("", Color::Hex(0x112233));
  card.AddComponent<engine::ui::Text>("title");
  Add("icon", Layout::Box(10, 10, 50, 50), &card)
      .AddComponent<engine::ui::Image>("charm", Color{1, 1, 1, 0.6f});

  const auto commands = engine::ui::BuildDrawList(engine_.scene());
  // The parent's own parts come first, in the order they were added, and its child after them.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Fill);
  EXPECT_FLOAT_EQ(commands[0].color.a, 0.5f);
  EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Text);
  EXPECT_EQ(commands[1].text, "title");
  EXPECT_EQ(commands[2].kind, DrawCommand::Kind::Sprite);
  EXPECT_EQ(commands[2].sprite, "charm");
  // The icon's alpha of 0.6 is multiplied by the group's 0.5, inherited from its parent.
  EXPECT_FLOAT_EQ(commands[2].color.a, 0.3f);
}

// Three ways to draw nothing: an inactive object, a group of zero opacity, which takes its opaque
// child with it, and a label without text.
TEST_F(DrawListTest, LeavesOutHiddenAndTransparentSubtrees) {
  auto& hidden = Add("hidden", Layout::Fill());
  hidden.AddComponent<engine::ui::Image>();
  hidden.SetActive(false);
  auto& faded = Add("faded", Layout::Fill());
  faded.AddComponent<engine::ui::Group>(0.0f);
  Add("child", Layout::Fill(), &faded).AddComponent<engine::ui::Image>();
  Add("empty label", Layout::Fill()).AddComponent<engine::ui::Text>("");
  EXPECT_TRUE(engine::ui::BuildDrawList(engine_.scene()).empty());
}

TEST_F(DrawListTest, AMaskClipsWhatIsBelowIt) {
  auto& viewport = Add("viewport", Layout::Box(0, 100, 300, 200));
  viewport.AddComponent<engine::ui::Mask>();
  Add("row", Layout::Box(0, 150, 300, 100), &viewport).AddComponent<engine::ui::Image>();
  const auto commands = engine::ui::BuildDrawList(engine_.scene());
  ASSERT_EQ(commands.size(), 1u);
  ASSERT_TRUE(commands[0].clip.has_value());
  // The command carries the full rectangle of the mask, not its overlap with the row, which is
  // only 100 high.
  EXPECT_EQ(*commands[0].clip, (engine::ui::Rect{0, 100, 300, 200}));
}

// An opaque button casts its shadow; a see-through one would show it through itself.
TEST_F(DrawListTest, OnlyAnOpaqueImageCastsItsShadow) {
  for (const auto& [name, x, alpha] :
       {std::tuple{"opaque", 0.0f, 1.0f}, std::tuple{"see-through", 200.0f, 0.5f}}) {
    auto& chip = Add(name, Layout::Box(x, 0, 100, 50));
    chip.AddComponent<engine::ui::Image>("", Color::White().WithAlpha(alpha)).SetCornerRadius(8);
    chip.AddComponent<engine::ui::Shadow>(engine::ui::Vec2{6, 6}, Color::Black());
  }
  const auto commands = engine::ui::BuildDrawList(engine_.scene());
  // The opaque chip gives two commands, its shadow and its image; the see-through one gives only
  // its image.
  ASSERT_EQ(commands.size(), 3u);
  // The shadow comes before its image, so it lies behind it. It is the image's rectangle moved by
  // the offset of 6, with the same corner radius.
  EXPECT_EQ(commands[0].rect, (engine::ui::Rect{6, 6, 100, 50}));
  EXPECT_EQ(commands[0].color, Color::Black());
  EXPECT_EQ(commands[0].cornerRadius, 8.0f);
  EXPECT_EQ(commands[1].rect, (engine::ui::Rect{0, 0, 100, 50}));
  EXPECT_EQ(commands[2].rect, (engine::ui::Rect{200, 0, 100, 50}));
}

TEST_F(DrawListTest, AProgressBarFillsToItsValue) {
  auto& bar = Add("bar", Layout::Box(0, 0, 400, 20))
                  .AddComponent<engine::ui::ProgressBar>(Color::White(), Color::Black());
  // Values above 1 are cut to 1, so the bar cannot grow past its track.
  bar.SetValue(1.5f);
  EXPECT_FLOAT_EQ(bar.value(), 1.0f);
  bar.SetValue(0.25f);
  const auto commands = engine::ui::BuildDrawList(engine_.scene());
  ASSERT_EQ(commands.size(), 2u);
  // The first command is the track at full width, and the second the filled part: 0.25 of 400 is
  // 100.
  EXPECT_FLOAT_EQ(commands[0].rect.width, 400.0f);
  EXPECT_FLOAT_EQ(commands[1].rect.width, 100.0f);
}

TEST_F(DrawListTest, AnUnusableButtonIsDrawnFaded) {
  auto& object = Add("button", Layout::Box(0, 0, 100, 100));
  object.AddComponent<engine::ui::Image>();
  object.AddComponent<engine::ui::Button>().SetInteractable(false);
  const auto commands = engine::ui::BuildDrawList(engine_.scene());
  ASSERT_EQ(commands.size(), 1u);
  // Only a drop below full opacity is required, so the exact strength of the fading may change.
  EXPECT_LT(commands[0].color.a, 1.0f);
}

TEST_F(DrawListTest, OnlyAVisibleChangeCausesARedraw) {
  auto& label = Add("label", Layout::Fill()).AddComponent<engine::ui::Text>("a");
  // The first frame draws the new label, so the count taken next is a settled starting point.
  engine_.RunFrame();
  const int drawn = platform_.presentedFrames();
  // Setting the same text again is no change, so the next frame must not be presented.
  label.SetText("a");
  engine_.RunFrame();
  EXPECT_EQ(platform_.presentedFrames(), drawn);
  label.SetText("b");
  engine_.RunFrame();
  EXPECT_EQ(platform_.presentedFrames(), drawn + 1);
}

}  // namespace
