#pragma once

#include <SDL.h>

#include <cfloat>
#include <memory>
#include <utility>

#include <imgui.h>

#include "engine/ImmediateWindow.h"
#include "sdl/DamageArea.h"
#include "sdl/FontSet.h"
#include "sdl/ImGuiSdlRenderer.h"

namespace sdl {

// The immediate-mode window over the scene, on Dear ImGui's SDL2 platform backend. F11 shows or
// hides it. Frames of controls run only after input meant for it, or when its owner says what
// it shows changed, so an untouched window costs nothing.
class ImGuiOverlay : public engine::ImmediateWindow {
 public:
  ImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer, const FontSet& fonts);
  ImGuiOverlay(const ImGuiOverlay&) = delete;
  ImGuiOverlay& operator=(const ImGuiOverlay&) = delete;
  ~ImGuiOverlay() override;

  // True when the event is the window's, and so not the scene's: F11, pointer events over the
  // window or in a drag begun there, and keys while one of its fields has the focus.
  bool Handle(const SDL_Event& event);
  bool shown() const { return shown_; }
  // F11 showed or hid the window since the last call.
  bool TakeToggle();
  // A frame of controls ended since the last call: the window may look different anywhere.
  bool TakeNewLook() { return std::exchange(newLook_, false); }
  // Draws the last frame's controls, when shown, over what the renderer holds in `painted`
  // (window pixels): elsewhere the window still shows them.
  void Render(const Area& painted);

  bool BeginFrame(bool changed) override;
  void EndFrame() override;

 private:
  // The pointer at this point in window points is over one of the window's panels.
  bool Covers(float x, float y) const;
  bool HandlePointer(const SDL_Event& event);

  SDL_Window* window_;
  ImGuiContext* context_;
  std::unique_ptr<ImGuiSdlRenderer> renderer_;
  bool shown_ = true;
  bool toggled_ = false;
  bool newLook_ = false;
  // Frames still to run for input already given; a click needs two, as ImGui sees a press and
  // its release in separate frames and draws its outcome in the one after.
  int framesDue_ = 1;
  // A press began over the window: the pointer is the window's until released.
  bool pointerHeld_ = false;
  bool pointerOver_ = false;
  // Where the last pointer event was, in window points.
  ImVec2 pointer_{-FLT_MAX, -FLT_MAX};
  // This window turned SDL's text input on for one of its fields.
  bool typing_ = false;
};

}  // namespace sdl
