#include <SDL.h>

#include "engine/Log.h"
#include "sdl/SdlPlatform.h"

// The small counter: a window a few fingers wide, kept over the game's window.

namespace sdl {

namespace {
constexpr int kMiniWidth = 280;
constexpr int kMiniHeight = 300;
}  // namespace

void SdlPlatform::SetWindowShape(engine::WindowShape shape) {
  const bool mini = shape == engine::WindowShape::Mini;
  if (mini == phoneSize_.has_value()) return;
  if (mini) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    phoneSize_ = {width, height};
    SDL_SetWindowSize(window_, kMiniWidth, kMiniHeight);
  } else {
    SDL_SetWindowSize(window_, phoneSize_->first, phoneSize_->second);
    phoneSize_.reset();
  }
  SDL_SetWindowAlwaysOnTop(window_, mini ? SDL_TRUE : SDL_FALSE);
  engine::LogInfo(mini ? "The window is the small counter, over other windows"
                       : "The window is phone-shaped again");
}

}  // namespace sdl
