#include "sdl/ImGuiSdlRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace sdl {

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  // RGBA bytes in memory are SDL's ABGR8888 on a little-endian machine and RGBA8888 on a big one.
  fontTexture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (fontTexture_ == nullptr) {
    engine::LogError(std::string("The console's font texture can't be made: ") + SDL_GetError());
    return;
  }
  SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
  io.Fonts->SetTexID(fontTexture_);
  // The texture holds the glyphs now: the atlas's own pixels (in two formats) and the font
  // files it was built from are a few megabytes that nothing reads again.
  io.Fonts->ClearTexData();
  io.Fonts->ClearInputData();
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
  ImGui::GetIO().Fonts->SetTexID(nullptr);
  if (fontTexture_ != nullptr) SDL_DestroyTexture(fontTexture_);
}

void ImGuiSdlRenderer::Render(const ImDrawData& data, const SDL_Rect& limit) {
  if (fontTexture_ == nullptr || data.DisplaySize.x <= 0.0f || data.DisplaySize.y <= 0.0f) return;
  // The scene's drawing keeps its own scale and clip; both are put back afterwards.
  float oldScaleX = 1.0f;
  float oldScaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &oldScaleX, &oldScaleY);
  const bool oldClipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_Rect oldClip{};
  SDL_RenderGetClipRect(renderer_, &oldClip);

  const ImVec2 scale = data.FramebufferScale;
  SDL_RenderSetScale(renderer_, scale.x, scale.y);
  // The limit comes in pixels but clipping is done in points: at scale 2, x 100 with width 50
  // becomes 50 to 75.
  const ImVec2 limitFrom{static_cast<float>(limit.x) / scale.x,
                         static_cast<float>(limit.y) / scale.y};
  const ImVec2 limitTo{static_cast<float>(limit.x + limit.w) / scale.x,
                       static_cast<float>(limit.y + limit.h) / scale.y};
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    const ImDrawVert* vertices = list.VtxBuffer.Data;
    const ImDrawIdx* indices = list.IdxBuffer.Data;
    for (const ImDrawCmd& command : list.CmdBuffer) {
      // A callback command carries no triangles to draw.
      if (command.UserCallback != nullptr) continue;
      // In window points, as the vertices are: SDL scales both to pixels.
      const ImVec2 from{std::max(command.ClipRect.x - data.DisplayPos.x, limitFrom.x),
                        std::max(command.ClipRect.y - data.DisplayPos.y, limitFrom.y)};
      const ImVec2 to{std::min(command.ClipRect.z - data.DisplayPos.x, limitTo.x),
                      std::min(command.ClipRect.w - data.DisplayPos.y, limitTo.y)};
      // A command wholly outside the limit, or with an empty clip of its own, needs no draw call.
      if (to.x <= from.x || to.y <= from.y) continue;
      const SDL_Rect clip{static_cast<int>(from.x), static_cast<int>(from.y),
                          static_cast<int>(std::ceil(to.x - from.x)),
                          static_cast<int>(std::ceil(to.y - from.y))};
      SDL_RenderSetClipRect(renderer_, &clip);
      const ImDrawVert* first = vertices + command.VtxOffset;
      // Indices count from the command's VtxOffset, so the vertex pointer and the count both start
      // there. Position, colour and texture coordinates are read from the same interleaved
      // vertices, hence the equal strides.
      SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(command.GetTexID()), &first->pos.x,
                            sizeof(ImDrawVert), reinterpret_cast<const SDL_Color*>(&first->col),
                            sizeof(ImDrawVert), &first->uv.x, sizeof(ImDrawVert),
                            list.VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                            indices + command.IdxOffset, static_cast<int>(command.ElemCount),
                            sizeof(ImDrawIdx));
    }
  }
  // Scale goes back before the clip, because SDL converts a clip rectangle with the scale in force
  // when it is set. A null clip turns clipping off again.
  SDL_RenderSetScale(renderer_, oldScaleX, oldScaleY);
  SDL_RenderSetClipRect(renderer_, oldClipped ? &oldClip : nullptr);
}

}  // namespace sdl
