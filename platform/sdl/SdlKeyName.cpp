/*
 * Names a pressed key in two steps: BaseName maps the bare key, then KeyName hands that name and
 * the held modifiers to engine::KeyNameWith. Keypad keys that have a name share it with their main
 * counterpart, so the result does not tell them apart.
 */
#include "sdl/SdlKeyName.h"

#include <string_view>

#include "engine/KeyName.h"

namespace sdl {

namespace {

std::optional<std::string> BaseName(SDL_Keycode code) {
  // SDL's codes for letters and digits are their ASCII characters, so the code itself becomes the
  // name.
  if (code >= SDLK_a && code <= SDLK_z) return std::string(1, static_cast<char>(code));
  if (code >= SDLK_0 && code <= SDLK_9) return std::string(1, static_cast<char>(code));
  // SDL puts keypad 0 after 9, so it has its own case below. Keypad 7 is '1' + 6, "7".
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
    return std::string(1, static_cast<char>('1' + (code - SDLK_KP_1)));
  if (code >= SDLK_F1 && code <= SDLK_F12) return "f" + std::to_string(1 + code - SDLK_F1);
  // F13 does not follow F12 in SDL's codes, so this run counts from its own start: F15 is 13 + 2,
  // "f15".
  if (code >= SDLK_F13 && code <= SDLK_F24) return "f" + std::to_string(13 + code - SDLK_F13);
  switch (code) {
    case SDLK_KP_0:
      return "0";
    case SDLK_SPACE:
      return "space";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "enter";
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return "plus";
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return "minus";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_TAB:
      return "tab";
    case SDLK_INSERT:
      return "insert";
    case SDLK_DELETE:
      return "delete";
    case SDLK_BACKSPACE:
      return "backspace";
    case SDLK_HOME:
      return "home";
    case SDLK_END:
      return "end";
    case SDLK_PAGEUP:
      return "pageup";
    case SDLK_PAGEDOWN:
      return "pagedown";
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> KeyName(const SDL_Keysym& key) {
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  // The command key of a Mac plays the part of ctrl.
  const bool ctrl = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  const bool alt = (key.mod & KMOD_ALT) != 0;
  // This comes before BaseName, which has no name for "=". Ctrl, shift and "=" thus get the same
  // name as ctrl and keypad plus.
  if (key.sym == SDLK_EQUALS && shift) return engine::KeyNameWith("plus", ctrl, alt, false);
  const std::optional<std::string> base = BaseName(key.sym);
  if (!base) return std::nullopt;
  return engine::KeyNameWith(*base, ctrl, alt, shift);
}

}  // namespace sdl
