#include "sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::PointerEvent;

// A turn of the wheel over a window twice as dense as its points, whose canvas is half its
// pixels: the scroll lands where the mouse is, in canvas pixels, with the user's direction.
TEST(SdlInputTest, TheMouseWheelScrollsAtTheMouseInTheUsersDirection) {
  struct Case {
    Uint32 direction;
    float y;
    float expected;
  };
  for (const Case& c :
       {Case{SDL_MOUSEWHEEL_NORMAL, 1.0f, 1.0f}, Case{SDL_MOUSEWHEEL_NORMAL, -0.5f, -0.5f},
        Case{SDL_MOUSEWHEEL_FLIPPED, 1.0f, -1.0f}}) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.which = 0;
    event.wheel.direction = c.direction;
    event.wheel.preciseY = c.y;
    event.wheel.mouseX = 100;
    event.wheel.mouseY = 50;
    engine::FrameInput input;
    sdl::SdlInput().Handle(event, input, 2.0f, {800, 1200}, {400, 600});
    ASSERT_EQ(input.pointer.size(), 1u);
    EXPECT_EQ(input.pointer[0].kind, PointerEvent::Kind::Scroll);
    EXPECT_FLOAT_EQ(input.pointer[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(input.pointer[0].position.y, 50.0f);
    EXPECT_FLOAT_EQ(input.pointer[0].wheel.y, c.expected);
  }
}

}  // namespace
