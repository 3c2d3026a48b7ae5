/*
 * Sorts SDL events one at a time into the frame input it is given: pointer events, notices, key
 * presses, typed text and redraw requests. Handle turns window positions into canvas pixels and
 * passes key presses on to Key and changes of visibility to Background. Between calls only two
 * things are remembered: whether the app is in the background, and which finger is acting as the
 * pointer. Events must therefore come in the order SDL reports them, or a release or a resume
 * would not match its start.
 */
#include "sdl/SdlInput.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/KeyName.h"
#include "sdl/SdlKeyName.h"

namespace sdl {

using engine::AppNotice;
using engine::PointerEvent;

// Several events can report the same change, such as a minimized window and an app sent to the
// background. Only a real change gives a notice, so Pause and Resume alternate.
void SdlInput::Background(engine::FrameInput& input, bool background) {
  if (background == inBackground_) return;
  inBackground_ = background;
  input.notices.push_back(background ? AppNotice::Pause : AppNotice::Resume);
}

// Escape and the back key set the flag and also go on as a named key press, if they have a name.
// Held down, they set the flag only on the first event.
void SdlInput::Key(const SDL_KeyboardEvent& key, engine::FrameInput& input) {
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      if (key.repeat == 0) input.backKey = true;
      break;
    case SDLK_F12:
      // The developer's key does nothing else.
      if (key.repeat == 0) input.debugKey = true;
      return;
    default:
      break;
  }
  // Repeats of a held key are passed on with their mark, so holding an editing key can keep
  // working.
  if (std::optional<std::string> name = KeyName(key.keysym))
    engine::AddKeyPress(input, {std::move(*name), key.repeat != 0});
}

void SdlInput::Handle(const SDL_Event& event, engine::FrameInput& input, float pixelsPerCanvasPixel,
                      SDL_Point windowPixels, SDL_Point windowPoints) {
  // Mouse coordinates come in window points, which differ from pixels on dense displays.
  const float pointScale =
      windowPoints.x > 0 ? static_cast<float>(windowPixels.x) / static_cast<float>(windowPoints.x)
                         : 1.0f;
  // With 800 points across 1600 pixels and 4 pixels per canvas pixel, x = 100 becomes 100 * 2 / 4
  // = 50. The horizontal ratio serves both axes.
  auto mouseAt = [&](int x, int y) {
    return engine::ui::Vec2{static_cast<float>(x) * pointScale / pixelsPerCanvasPixel,
                            static_cast<float>(y) * pointScale / pixelsPerCanvasPixel};
  };
  // SDL gives finger positions as fractions of the window, so they scale by its pixels and need no
  // point ratio: 0.5 across 1600 pixels at 4 per canvas pixel is 200.
  auto fingerAt = [&](float x, float y) {
    return engine::ui::Vec2{x * static_cast<float>(windowPixels.x) / pixelsPerCanvasPixel,
                            y * static_cast<float>(windowPixels.y) / pixelsPerCanvasPixel};
  };
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      input.notices.push_back(AppNotice::Quit);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Background(input, true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Background(input, false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          Background(input, true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          Background(input, false);
          input.redraw = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          input.notices.push_back(AppNotice::FocusGained);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          input.notices.push_back(AppNotice::FocusLost);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          input.redraw = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches also arrive as fingers; their mouse copies are left out.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      input.pointer.push_back(
          {event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
           mouseAt(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while the left button is held, so plain hovering adds no events.
      if (event.motion.which == SDL_TOUCH_MOUSEID || (event.motion.state & SDL_BUTTON_LMASK) == 0)
        break;
      input.pointer.push_back({PointerEvent::Kind::Move, mouseAt(event.motion.x, event.motion.y)});
      break;
    case SDL_FINGERDOWN:
      // While one finger is down, others are ignored: their moves and lifts fail the id check
      // below, so they can't end or drag the first finger's press.
      if (fingerDown_) break;
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      input.pointer.push_back(
          {PointerEvent::Kind::Down, fingerAt(event.tfinger.x, event.tfinger.y)});
      break;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
      input.pointer.push_back(
          {PointerEvent::Kind::Move, fingerAt(event.tfinger.x, event.tfinger.y)});
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      input.pointer.push_back({PointerEvent::Kind::Up, fingerAt(event.tfinger.x, event.tfinger.y)});
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL reports a flipped wheel with opposite signs; multiplying by -1 turns them back.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.pointer.push_back({PointerEvent::Kind::Scroll,
                               mouseAt(event.wheel.mouseX, event.wheel.mouseY),
                               {event.wheel.preciseX * flip, event.wheel.preciseY * flip}});
      break;
    }
    case SDL_KEYDOWN:
      Key(event.key, input);
      break;
    case SDL_TEXTINPUT:
      // Appended, because one frame may receive several text events.
      input.typedText += event.text.text;
      break;
    default:
      break;
  }
}

}  // namespace sdl
