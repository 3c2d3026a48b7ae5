#pragma once

#include <SDL.h>

#include "engine/Platform.h"

namespace sdl {

// Turns SDL's events into the engine's frame input: mouse and the first finger as one pointer
// in canvas pixels, the mouse wheel as scrolls, escape and the phone's back key as the back key,
// typed text and editing keys, and the window's and the phone's notices.
class SdlInput {
 public:
  // `pixelsPerCanvasPixel` and the window's size in pixels place pointer events on the canvas.
  void Handle(const SDL_Event& event, engine::FrameInput& input, float pixelsPerCanvasPixel,
              SDL_Point windowPixels, SDL_Point windowPoints);

  bool inBackground() const { return inBackground_; }

 private:
  void Background(engine::FrameInput& input, bool background);
  void Key(const SDL_KeyboardEvent& key, engine::FrameInput& input);

  bool inBackground_ = false;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
};

}  // namespace sdl
