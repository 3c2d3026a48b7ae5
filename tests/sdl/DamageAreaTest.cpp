/*
 * Checks the rectangle arithmetic behind repainting only part of a frame. ChangedArea compares two
 * lists of draw commands together with the pixels each one reaches, HoldWholePictures widens an
 * area until no sprite is partly covered, and AddToArea merges rectangles that overlap. Results
 * are compared rectangle by rectangle, so the expected order matters too.
 */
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

// One new frame to compare with kBefore. The entries of afterReach belong to those of after by
// index, and the name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct ChangeCase {
  const char* name;
  std::vector<DrawCommand> after;
  std::vector<SDL_Rect> afterReach;
  sdl::Area expected;
};

void ExpectArea(const sdl::Area& area, const sdl::Area& expected) {
  // Stops on a different size, since the loop indexes both lists with the same counter.
  ASSERT_EQ(area.size(), expected.size());
  for (std::size_t i = 0; i < area.size(); ++i)
    EXPECT_TRUE(SDL_RectEquals(&area[i], &expected[i]))
        << i << ": " << area[i].x << "," << area[i].y << " " << area[i].w << "x" << area[i].h;
}

const std::vector<DrawCommand> kBefore = {Command(DrawCommand::Kind::Fill, 0),
                                          Command(DrawCommand::Kind::Text, 20)};
const std::vector<SDL_Rect> kBeforeReach = {{0, 0, 10, 10}, {20, 0, 10, 10}};

class ChangedAreaTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedAreaTest, CoversWhatChangedThenAndNow) {
  ExpectArea(sdl::ChangedArea(kBefore, kBeforeReach, GetParam().after, GetParam().afterReach),
             GetParam().expected);
}

// The same place and kind as the second command of kBefore, so only the text differs. Its new
// reach {18, 0, 14, 12} covers the old {20, 0, 10, 10}, which is why one rectangle is expected.
DrawCommand Retexted(std::string text) {
  DrawCommand command = Command(DrawCommand::Kind::Text, 20);
  command.text = std::move(text);
  return command;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChangedAreaTest,
    ::testing::Values(ChangeCase{"same", kBefore, kBeforeReach, {}},
                      ChangeCase{"text_changed",
                                 {kBefore[0], Retexted("138")},
                                 {kBeforeReach[0], {18, 0, 14, 12}},
                                 {{18, 0, 14, 12}}},
                      // Moved: both where it was and where it is, apart.
                      ChangeCase{"fill_moved",
                                 {Command(DrawCommand::Kind::Fill, 40), kBefore[1]},
                                 {{40, 0, 10, 10}, kBeforeReach[1]},
                                 {{0, 0, 10, 10}, {40, 0, 10, 10}}},
                      ChangeCase{"one_went", {kBefore[0]}, {kBeforeReach[0]}, {{20, 0, 10, 10}}},
                      ChangeCase{"one_came",
                                 {kBefore[0], kBefore[1], Command(DrawCommand::Kind::Fill, 60)},
                                 {kBeforeReach[0], kBeforeReach[1], {60, 0, 10, 10}},
                                 {{60, 0, 10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture touched by the area is held whole, and so is one the grown area then touches.
TEST(HoldWholePictures, GrowsToEveryPictureItTouches) {
  const std::vector<DrawCommand> commands = {Command(DrawCommand::Kind::Sprite, 0),
                                             Command(DrawCommand::Kind::Sprite, 0),
                                             Command(DrawCommand::Kind::Fill, 0)};
  // The area {0, 0, 8, 8} touches the second sprite and grows to {0, 0, 35, 8}. Only then does it
  // touch the first sprite, at x 30, and grow to {0, 0, 50, 20}, so a single pass in list order
  // would not be enough.
  const std::vector<SDL_Rect> reach = {{30, 0, 20, 20}, {5, 0, 30, 5}, {200, 200, 50, 50}};
  ExpectArea(sdl::HoldWholePictures({{0, 0, 8, 8}, {100, 100, 5, 5}}, commands, reach),
             {{100, 100, 5, 5}, {0, 0, 50, 20}});
  EXPECT_TRUE(sdl::HoldWholePictures({}, commands, reach).empty());
}

// A rectangle that bridges two others merges all three, so no pixel is painted twice.
TEST(AddToArea, MergesEveryRectangleItOverlaps) {
  sdl::Area area;
  sdl::AddToArea(area, {0, 0, 10, 10});
  sdl::AddToArea(area, {20, 0, 10, 10});
  sdl::AddToArea(area, {50, 50, 5, 5});
  ExpectArea(area, {{0, 0, 10, 10}, {20, 0, 10, 10}, {50, 50, 5, 5}});
  // Spans x 8 to 22 and so overlaps the first two rectangles; the union {0, 0, 30, 10} goes to the
  // end of the list.
  sdl::AddToArea(area, {8, 2, 14, 3});
  // A rectangle without width covers no pixels and adds nothing.
  sdl::AddToArea(area, {60, 60, 0, 4});
  ExpectArea(area, {{50, 50, 5, 5}, {0, 0, 30, 10}});
}

}  // namespace
