#include "sdl/DamageArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::DrawCommand;

DrawCommand Command(DrawCommand::Kind kind, float x) {
  DrawCommand command;
  command.kind = kind;
  command.rect = {x, 0, 10, 10};
  return command;
}

struct ChangeCase {
  const char* name;
  std::vector<DrawCommand> after;
  std::vector<SDL_Rect> afterReach;
  SDL_Rect expected;
};

const std::vector<DrawCommand> kBefore = {Command(DrawCommand::Kind::Fill, 0),
                                          Command(DrawCommand::Kind::Text, 20)};
const std::vector<SDL_Rect> kBeforeReach = {{0, 0, 10, 10}, {20, 0, 10, 10}};

class ChangedAreaTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedAreaTest, CoversWhatChangedThenAndNow) {
  const SDL_Rect area =
      sdl::ChangedArea(kBefore, kBeforeReach, GetParam().after, GetParam().afterReach);
  EXPECT_EQ(area.x, GetParam().expected.x);
  EXPECT_EQ(area.y, GetParam().expected.y);
  EXPECT_EQ(area.w, GetParam().expected.w);
  EXPECT_EQ(area.h, GetParam().expected.h);
}

DrawCommand Retexted(std::string text) {
  DrawCommand command = Command(DrawCommand::Kind::Text, 20);
  command.text = std::move(text);
  return command;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChangedAreaTest,
    ::testing::Values(ChangeCase{"same", kBefore, kBeforeReach, {0, 0, 0, 0}},
                      ChangeCase{"text_changed",
                                 {kBefore[0], Retexted("138")},
                                 {kBeforeReach[0], {18, 0, 14, 12}},
                                 {18, 0, 14, 12}},
                      // Moved: both where it was and where it is.
                      ChangeCase{"fill_moved",
                                 {Command(DrawCommand::Kind::Fill, 40), kBefore[1]},
                                 {{40, 0, 10, 10}, kBeforeReach[1]},
                                 {0, 0, 50, 10}},
                      ChangeCase{"one_went", {kBefore[0]}, {kBeforeReach[0]}, {20, 0, 10, 10}},
                      ChangeCase{"one_came",
                                 {kBefore[0], kBefore[1], Command(DrawCommand::Kind::Fill, 60)},
                                 {kBeforeReach[0], kBeforeReach[1], {60, 0, 10, 10}},
                                 {60, 0, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture touched by the area is held whole, and so is one the grown area then touches.
TEST(HoldWholePictures, GrowsToEveryPictureItTouches) {
  const std::vector<DrawCommand> commands = {Command(DrawCommand::Kind::Sprite, 0),
                                             Command(DrawCommand::Kind::Sprite, 0),
                                             Command(DrawCommand::Kind::Fill, 0)};
  const std::vector<SDL_Rect> reach = {{30, 0, 20, 20}, {5, 0, 30, 5}, {200, 200, 50, 50}};
  const SDL_Rect area = sdl::HoldWholePictures({0, 0, 8, 8}, commands, reach);
  EXPECT_EQ(area.x, 0);
  EXPECT_EQ(area.w, 50);
  EXPECT_EQ(area.h, 20);
  const SDL_Rect none = sdl::HoldWholePictures({0, 0, 0, 0}, commands, reach);
  EXPECT_TRUE(SDL_RectEmpty(&none));
}

}  // namespace
