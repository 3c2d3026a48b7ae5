#pragma once

#include <SDL.h>

#include <vector>

#include "engine/ui/DrawList.h"
#include "sdl/DigitAtlas.h"
#include "sdl/FontSet.h"
#include "sdl/LayoutCache.h"
#include "sdl/TextureCache.h"

namespace engine::ui {
class SpriteCatalog;
}

namespace sdl {

// Draws a draw list into the window, scaling canvas pixels to window pixels; text is laid out
// at the window's own pixel size, so it stays crisp at every scale.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, FontSet& fonts);

  void Draw(const std::vector<engine::ui::DrawCommand>& commands,
            const engine::ui::SpriteCatalog& sprites, float scale, engine::ui::Color background);

 private:
  void Fill(const engine::ui::DrawCommand& command, float scale);
  void Sprite(const engine::ui::DrawCommand& command, const engine::ui::SpriteCatalog& sprites,
              float scale);
  void Text(const engine::ui::DrawCommand& command, float scale);
  void SetClip(const engine::ui::DrawCommand& command, float scale);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  DigitAtlas digits_;
  LayoutCache layouts_;
};

}  // namespace sdl
