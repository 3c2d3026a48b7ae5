#pragma once

#include <SDL.h>

#include <vector>

#include "engine/ui/DrawList.h"
#include "sdl/DamageArea.h"
#include "sdl/DigitAtlas.h"
#include "sdl/FontSet.h"
#include "sdl/LayoutCache.h"
#include "sdl/OpaqueFill.h"
#include "sdl/TextureCache.h"

namespace engine::ui {
class SpriteCatalog;
}

namespace sdl {

// What a draw must paint: only where the draw list changed since the last one (the window
// keeps its pixels), or all of it (the window's pixels were lost, as when it was uncovered).
enum class Redraw { Changes, Whole };

// Draws a draw list into the window, scaling canvas pixels to window pixels; text is laid out
// at the window's own pixel size, so it stays crisp at every scale.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, FontSet& fonts);

  // Returns the area painted, empty when the window already showed the list.
  Area Draw(std::vector<engine::ui::DrawCommand> commands, const engine::ui::SpriteCatalog& sprites,
            float scale, engine::ui::Color background, Redraw redraw);

 private:
  // Paints the commands that reach into the rectangle, clipped to it, but for those a later
  // opaque fill hides there.
  void Paint(const std::vector<engine::ui::DrawCommand>& commands,
             const std::vector<SDL_Rect>& reach, const engine::ui::SpriteCatalog& sprites,
             float scale, engine::ui::Color background, Redraw redraw, const SDL_Rect& area);
  // A fill after the command at `index` (or after everything, with the list's size) paints
  // over all of the rectangle.
  bool HiddenLater(std::size_t index, const SDL_Rect& rect) const;
  // The window pixels a command can touch.
  SDL_Rect Reach(const engine::ui::DrawCommand& command, float scale);
  void Fill(const engine::ui::DrawCommand& command, float scale);
  void Sprite(const engine::ui::DrawCommand& command, const engine::ui::SpriteCatalog& sprites,
              float scale);
  void Text(const engine::ui::DrawCommand& command, float scale);

  SDL_Renderer* renderer_;
  // The opaque fills of the list being drawn, by their place in it.
  std::vector<std::pair<std::size_t, OpaqueFill>> opaqueFills_;
  TextureCache textures_;
  DigitAtlas digits_;
  LayoutCache layouts_;
  // What the window shows now, to tell what the next draw changes.
  std::vector<engine::ui::DrawCommand> drawn_;
  std::vector<SDL_Rect> drawnReach_;
  SDL_Point size_{0, 0};
  float scale_ = 0.0f;
  engine::ui::Color background_;
};

}  // namespace sdl
