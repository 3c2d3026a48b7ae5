#include "sdl/ImGuiOverlay.h"

#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <utility>

#include "engine/Log.h"

namespace sdl {

namespace {

constexpr float kFontPixels = 13.0f;
constexpr float kSmallFontPixels = 10.0f;
constexpr int kFramesPerInput = 2;

// Latin with its extensions, Greek, Cyrillic, punctuation, currency signs, letter-like symbols
// and arrows: what names and news typed on the service may hold and the faces draw.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x1E00,
                                    0x1EFF, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2100, 0x214F,
                                    0x2190, 0x21FF, 0xFFFD, 0xFFFD, 0};

// In the order of engine::ImmediateFont.
void AddFonts(ImFontAtlas& atlas, const FontSet& fonts) {
  const auto add = [&atlas](const std::filesystem::path& file, float pixels) {
    if (!file.empty() && atlas.AddFontFromFileTTF(file.c_str(), pixels, nullptr, kGlyphRanges))
      return;
    engine::LogError("The console has no font file, so it shows only the letters of its own");
    ImFontConfig config;
    config.SizePixels = pixels;
    atlas.AddFontDefault(&config);
  };
  add(fonts.FileOf(FontFace::Regular), kFontPixels);
  add(fonts.FileOf(FontFace::Bold), kFontPixels);
  add(fonts.FileOf(FontFace::Regular), kSmallFontPixels);
}

bool IsPointerEvent(Uint32 type) {
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL || type == SDL_FINGERDOWN || type == SDL_FINGERMOTION ||
         type == SDL_FINGERUP;
}

}  // namespace

ImGuiOverlay::ImGuiOverlay(SDL_Window* window, SDL_Renderer* renderer, const FontSet& fonts)
    : window_(window), context_(ImGui::CreateContext()) {
  ImGuiIO& io = ImGui::GetIO();
  // Nothing of the window's layout is kept between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // A blinking caret would need a frame every half second.
  io.ConfigInputTextCursorBlink = false;
  ImGui::StyleColorsDark();
  // Opaque, so the scene beneath never muddies its text.
  ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1.0f;
  AddFonts(*io.Fonts, fonts);
  ImGui_ImplSDL2_InitForSDLRenderer(window_);
  renderer_ = std::make_unique<ImGuiSdlRenderer>(renderer);
}

ImGuiOverlay::~ImGuiOverlay() {
  if (typing_) SDL_StopTextInput();
  renderer_.reset();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

bool ImGuiOverlay::Covers(float x, float y) const {
  for (const ImGuiWindow* panel : context_->Windows)
    if (panel->Active && !panel->Hidden && panel->Rect().Contains(ImVec2(x, y))) return true;
  return false;
}

bool ImGuiOverlay::HandlePointer(const SDL_Event& event) {
  float x = 0.0f;
  float y = 0.0f;
  switch (event.type) {
    case SDL_MOUSEMOTION:
      x = static_cast<float>(event.motion.x);
      y = static_cast<float>(event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      x = static_cast<float>(event.button.x);
      y = static_cast<float>(event.button.y);
      break;
    case SDL_MOUSEWHEEL:
      x = static_cast<float>(event.wheel.mouseX);
      y = static_cast<float>(event.wheel.mouseY);
      break;
    default: {
      int width = 0;
      int height = 0;
      SDL_GetWindowSize(window_, &width, &height);
      x = event.tfinger.x * static_cast<float>(width);
      y = event.tfinger.y * static_cast<float>(height);
      break;
    }
  }
  const bool press = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
  const bool release = event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
  pointer_ = ImVec2(x, y);
  const bool over = Covers(x, y);
  if (press && over) pointerHeld_ = true;
  const bool ours = over || pointerHeld_;
  if (release) pointerHeld_ = false;
  // A pointer moving over the scene changes nothing the window shows, unless it just left it.
  const bool wasOver = std::exchange(pointerOver_, over);
  if (ours || wasOver) framesDue_ = kFramesPerInput;
  return ours;
}

bool ImGuiOverlay::Handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
    if (event.key.repeat == 0) {
      shown_ = !shown_;
      toggled_ = true;
      framesDue_ = kFramesPerInput;
    }
    return true;
  }
  if (!shown_) return false;
  ImGui::SetCurrentContext(context_);
  const bool typed = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
                     event.type == SDL_TEXTINPUT || event.type == SDL_TEXTEDITING;
  if (typed && !ImGui::GetIO().WantTextInput) return false;
  if (!typed && !IsPointerEvent(event.type)) {
    // Focus and the like: ImGui hears of them, the scene keeps them.
    ImGui_ImplSDL2_ProcessEvent(&event);
    return false;
  }
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (typed) {
    framesDue_ = kFramesPerInput;
    return true;
  }
  return HandlePointer(event);
}

bool ImGuiOverlay::TakeToggle() { return std::exchange(toggled_, false); }

bool ImGuiOverlay::BeginFrame(bool changed) {
  if (!shown_) return false;
  if (changed) framesDue_ = std::max(framesDue_, 1);
  if (framesDue_ == 0) return false;
  --framesDue_;
  ImGui::SetCurrentContext(context_);
  ImGui_ImplSDL2_NewFrame();
  // The backend asks the display server where the pointer is, which a virtual display or a
  // scripted pointer need not agree with; the window's own events do.
  ImGui::GetIO().MousePos = pointer_;
  ImGui::NewFrame();
  return true;
}

void ImGuiOverlay::EndFrame() {
  ImGui::Render();
  newLook_ = true;
  const bool wantsText = ImGui::GetIO().WantTextInput;
  if (wantsText != typing_) {
    typing_ = wantsText;
    if (typing_)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

void ImGuiOverlay::Render(const Area& painted) {
  if (!shown_) return;
  ImGui::SetCurrentContext(context_);
  const ImDrawData* data = ImGui::GetDrawData();
  if (data == nullptr || !data->Valid) return;
  // Drawing it again where it already shows would blend its edges and text twice.
  for (const SDL_Rect& rect : painted) renderer_->Render(*data, rect);
}

}  // namespace sdl
