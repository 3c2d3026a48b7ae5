/*
 * Feeds hand-made SDL events to SdlInput and checks what they add to the frame's input. Wheel
 * events become pointer scrolls in canvas coordinates, while key presses become named keys,
 * editing keys or the flags for back and debug. Each event goes to a new SdlInput and an empty
 * FrameInput, so no case depends on an earlier one.
 */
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
    // An ordinary mouse, as opposed to SDL_TOUCH_MOUSEID, which marks events made from touches.
    event.wheel.which = 0;
    event.wheel.direction = c.direction;
    // Only the precise value is set and the whole-number y stays 0, so the half step of -0.5 must
    // come from preciseY.
    event.wheel.preciseY = c.y;
    event.wheel.mouseX = 100;
    event.wheel.mouseY = 50;
    engine::FrameInput input;
    // 100 points * 2 = 200 pixels, and 200 * 400 / 800 = 100 on the canvas. The two steps cancel
    // out; with only one of them x would be 200 or 50.
    sdl::SdlInput().Handle(event, input, 2.0f, {800, 1200}, {400, 600});
    ASSERT_EQ(input.pointer.size(), 1u);
    EXPECT_EQ(input.pointer[0].kind, PointerEvent::Kind::Scroll);
    EXPECT_FLOAT_EQ(input.pointer[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(input.pointer[0].position.y, 50.0f);
    EXPECT_FLOAT_EQ(input.pointer[0].wheel.y, c.expected);
  }
}

engine::FrameInput Pressed(SDL_Keycode code, Uint16 mod, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = code;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  engine::FrameInput input;
  sdl::SdlInput().Handle(event, input, 1.0f, {720, 1280}, {720, 1280});
  return input;
}

// Keypad keys share the names of the main ones, and left and right modifiers count alike. Shift
// with equals is "plus" without a "shift+" prefix, the GUI key counts as ctrl, and ctrl is written
// before shift.
TEST(SdlInputTest, KeysComeByTheirEngineNamesWithTheModifiersHeld) {
  struct Case {
    SDL_Keycode code;
    Uint16 mod;
    const char* name;
  };
  for (const Case& c : {
           Case{SDLK_SPACE, KMOD_NONE, "space"},
           Case{SDLK_KP_ENTER, KMOD_NONE, "enter"},
           Case{SDLK_EQUALS, KMOD_LSHIFT, "plus"},
           Case{SDLK_KP_PLUS, KMOD_NONE, "plus"},
           Case{SDLK_PLUS, KMOD_NONE, "plus"},
           Case{SDLK_KP_MINUS, KMOD_NONE, "minus"},
           Case{SDLK_UP, KMOD_NONE, "up"},
           Case{SDLK_z, KMOD_RCTRL, "ctrl+z"},
           Case{SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, "ctrl+shift+z"},
           Case{SDLK_z, KMOD_LGUI, "ctrl+z"},
           Case{SDLK_KP_0, KMOD_NONE, "0"},
           Case{SDLK_F13, KMOD_LALT, "alt+f13"},
       }) {
    const engine::FrameInput input = Pressed(c.code, c.mod);
    ASSERT_EQ(input.keys.size(), 1u) << c.name;
    EXPECT_EQ(input.keys[0].name, c.name);
    EXPECT_FALSE(input.keys[0].repeat) << c.name;
  }
}

// Escape and F12 only raise their own flags; were they in keys as well, one press could act twice.
TEST(SdlInputTest, TheBackAndDebugKeysAreNoKeysOfTheApp) {
  const engine::FrameInput escape = Pressed(SDLK_ESCAPE, KMOD_NONE);
  EXPECT_TRUE(escape.backKey);
  EXPECT_TRUE(escape.keys.empty());
  const engine::FrameInput debug = Pressed(SDLK_F12, KMOD_NONE);
  EXPECT_TRUE(debug.debugKey);
  EXPECT_TRUE(debug.keys.empty());
}

// Enter must reach both lists. The last argument marks the press as one repeated by holding the
// key, and the named key passes that on.
TEST(SdlInputTest, EnterIsBothTheFieldsEditingKeyAndAKeyThatRepeats) {
  const engine::FrameInput input = Pressed(SDLK_RETURN, KMOD_NONE, 1);
  ASSERT_EQ(input.editKeys.size(), 1u);
  EXPECT_EQ(input.editKeys[0].key, engine::EditKey::Enter);
  ASSERT_EQ(input.keys.size(), 1u);
  EXPECT_EQ(input.keys[0].name, "enter");
  EXPECT_TRUE(input.keys[0].repeat);
}

}  // namespace
