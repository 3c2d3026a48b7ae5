#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdl/FontSet.h"
#include "sdl/ImGuiOverlay.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlInput.h"
#include "sdl/SdlKeyboard.h"
#include "sdl/SdlRenderer.h"
#include "sdl/WindowPlatform.h"
#include "sdl/X11KeyCatcher.h"

namespace sdl {

// The real window: SDL2 with its software renderer, SDL2_ttf text and SDL2_image pictures.
class SdlPlatform : public WindowPlatform {
 public:
  // Null, with the reason on standard error, when there is no display or SDL fails.
  static std::unique_ptr<SdlPlatform> Open(WindowOptions options);
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  engine::FrameInput BeginFrame() override;
  void Present(engine::Scene& scene, const engine::ui::SpriteCatalog& sprites) override;
  engine::Preferences& preferences() override { return *options_.preferences; }
  const engine::DeviceFacts& device() const override { return options_.device; }
  std::chrono::system_clock::time_point UtcNow() const override;
  engine::Keyboard& keyboard() override { return keyboard_; }
  engine::AudioOutput& audio() override { return audio_; }
  void SetKeepAwake(bool keepAwake) override;
  void SetTargetFrameRate(int framesPerSecond) override;
  void OpenUrl(std::string_view address) override;
  void SetReservedBottom(float canvasPixels) override;
  std::string ClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void RequestQuit() override { quitRequested_ = true; }
  void SetWindowShape(engine::WindowShape shape) override;
  std::optional<std::string> CatchKeysElsewhere(const std::vector<std::string>& keys) override;
  void SetTextInputActive(bool active) override;
  void AttachEngine(engine::Scene* scene, engine::ui::EventSystem* events) override {
    keyboard_.Attach(scene, events);
  }

  void WaitForNextFrame(double secondsUntilDue) override;
  engine::ImmediateWindow& immediateWindow() override;
  void Wake() override;

  void QueuePointer(engine::PointerEvent::Kind kind, engine::ui::Vec2 position) override;
  void QueueBackKey() override { scripted_.backKey = true; }
  void QueueKey(const engine::KeyPress& key) override;
  void QueueNotice(engine::AppNotice notice) override;
  void SetUtcNow(std::chrono::system_clock::time_point now) override;
  void AdvanceWallClock(std::chrono::microseconds elapsed) override { clockOffset_ += elapsed; }
  bool ConfirmKeyboard(const std::string& text) override { return keyboard_.Confirm(text); }
  bool CancelKeyboard() override { return keyboard_.Cancel(); }
  bool SaveScreenshot(engine::Scene& scene, const engine::ui::SpriteCatalog& sprites,
                      const std::filesystem::path& file) override;

 private:
  SdlPlatform(WindowOptions options, SDL_Window* window, SDL_Renderer* renderer);
  // Window pixels per canvas pixel, and the canvas size that fills the window.
  float Scale() const;
  engine::ui::Vec2 CanvasSize() const;
  // Canvas pixels kept under the reference canvas for a banner.
  float reservedBottom_ = 0.0f;
  // The area painted, empty when the window already showed the scene.
  Area Draw(engine::Scene& scene, const engine::ui::SpriteCatalog& sprites);
  // Sleeps in SDL's event wait until an event arrives or the seconds have passed.
  void WaitForInput(double seconds);

  WindowOptions options_;
  SDL_Window* window_;
  // The phone-shaped window's size, given back when the small counter ends; none while
  // phone-shaped.
  std::optional<std::pair<int, int>> phoneSize_;
  // The keys caught while another window has the focus; none while no key is caught.
  std::unique_ptr<X11KeyCatcher> keyCatcher_;
  SDL_Renderer* renderer_;
  // Released before the renderer and the font library they belong to.
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<SdlRenderer> drawer_;
  // Made only when asked for; released before the renderer it draws with.
  std::unique_ptr<ImGuiOverlay> overlay_;
  SdlInput input_;
  SdlKeyboard keyboard_;
  SdlAudio audio_;
  engine::FrameInput scripted_;
  std::chrono::system_clock::duration clockOffset_{};
  std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration frameInterval_ = std::chrono::milliseconds(33);
  // The last wait slept for input rather than for the frame period.
  bool idled_ = false;
  // This frame left the queued input for the next one.
  bool holdingInput_ = false;
  // The window lost its pixels (it was resized or uncovered): the next draw paints them all.
  bool wholeRedraw_ = true;
  bool scriptedBackground_ = false;
  bool quitRequested_ = false;
  bool quitSent_ = false;
};

}  // namespace sdl
