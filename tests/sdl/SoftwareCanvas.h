#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>

namespace sdl::test {

// A renderer drawing into memory, as the window's software renderer does, with the font
// library started; no display needed.
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    TTF_Init();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Clear();
  }
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;
  ~SoftwareCanvas() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }

  SDL_Renderer* renderer() { return renderer_; }

  void Clear() {
    SDL_SetRenderDrawColor(renderer_, 20, 30, 40, 255);
    SDL_RenderClear(renderer_);
  }
  std::uint32_t Pixel(int x, int y) const {
    return static_cast<const std::uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x];
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace sdl::test
