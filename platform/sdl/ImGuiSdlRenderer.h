#pragma once

#include <SDL.h>

struct ImDrawData;

namespace sdl {

// Draws Dear ImGui's draw data with SDL's renderer (SDL_RenderGeometry), over whatever the
// renderer holds. Needs the current ImGui context, whose font atlas it uploads once.
class ImGuiSdlRenderer {
 public:
  explicit ImGuiSdlRenderer(SDL_Renderer* renderer);
  ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
  ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;
  ~ImGuiSdlRenderer();

  // Draws only inside `limit`, in window pixels.
  void Render(const ImDrawData& data, const SDL_Rect& limit);

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* fontTexture_ = nullptr;
};

}  // namespace sdl
