#include "sdl/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "engine/KeyName.h"
#include "engine/Log.h"
#include "engine/Saturate.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UiSystem.h"
#include "sdl/DisplayDrivers.h"
#include "sdl/QuitSignals.h"
#include "sdl/WakeEvent.h"

namespace sdl {

namespace {

constexpr double kScriptedFrameSeconds = 1.0 / 30.0;
// A longer stall (a dragged window, a debugger) counts as this much app time, so timed
// routines do not jump.
constexpr double kLongestFrameSeconds = 1.0 / 3.0;
constexpr Uint32 kBackgroundSleepMs = 100;

// Said in the user's terms, without the names of the video drivers that were tried.
constexpr const char* kNoDisplay =
    "glint: there is no display to open the window on (start it from a desktop session, or set "
    "DISPLAY or WAYLAND_DISPLAY); scripts run without one with --headless\n";

std::string DriversToTry() {
  std::vector<std::string> compiled;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) compiled.emplace_back(SDL_GetVideoDriver(i));
  return VisibleDisplayDrivers(compiled,
                               {.hasRuntimeFolder = std::getenv("XDG_RUNTIME_DIR") != nullptr});
}

SDL_Point OutputSize(SDL_Renderer* renderer) {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  return size;
}

engine::ui::Vec2 PixelsOf(SDL_Renderer* renderer) {
  const SDL_Point pixels = OutputSize(renderer);
  return {static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Open(WindowOptions options) {
  // The software renderer would still back the window with OpenGL (about 90 MB more).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  // A driver the user names is used as named; otherwise only one that shows the window.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    const std::string drivers = DriversToTry();
    if (drivers.empty()) {
      std::cerr << kNoDisplay;
      return nullptr;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << kNoDisplay;
    return nullptr;
  }
  if (TTF_Init() != 0) {
    std::cerr << "glint: the font library can't start: " << TTF_GetError() << '\n';
    SDL_Quit();
    return nullptr;
  }
  IMG_Init(IMG_INIT_PNG);
#ifdef __EMSCRIPTEN__
  // The page gives the canvas's size in device pixels and stretches it over its CSS box. SDL's
  // dense canvas would hold a software frame of only the CSS size, and its resizable one
  // would follow the browser's CSS size.
  constexpr Uint32 kWindowFlags = 0;
#else
  constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  SDL_Window* window = SDL_CreateWindow("Glint", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, kWindowFlags);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (renderer == nullptr) {
    std::cerr << "glint: the window can't open: " << SDL_GetError() << '\n';
    if (window != nullptr) SDL_DestroyWindow(window);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return nullptr;
  }
  // SDL starts with text input on; it belongs to focused fields only.
  SDL_StopTextInput();
  InstallQuitSignals(PushWakeEvent);
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(options), window, renderer));
}

SdlPlatform::SdlPlatform(WindowOptions options, SDL_Window* window, SDL_Renderer* renderer)
    : options_(std::move(options)),
      window_(window),
      renderer_(renderer),
      fonts_(std::make_unique<FontSet>(options_.fontList)),
      drawer_(std::make_unique<SdlRenderer>(renderer_, *fonts_)) {}

SdlPlatform::~SdlPlatform() {
  overlay_.reset();
  drawer_.reset();
  fonts_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

float SdlPlatform::Scale() const {
  return engine::ui::CanvasScale(PixelsOf(renderer_), reservedBottom_);
}

engine::ui::Vec2 SdlPlatform::CanvasSize() const {
  return engine::ui::CanvasSizeFor(PixelsOf(renderer_), reservedBottom_);
}

void SdlPlatform::SetReservedBottom(float canvasPixels) { reservedBottom_ = canvasPixels; }

engine::FrameInput SdlPlatform::BeginFrame() {
  keyboard_.BeginFrame();
  engine::FrameInput input = std::exchange(scripted_, {});
  if (keyCatcher_ != nullptr)
    for (std::string& name : keyCatcher_->Take()) input.keys.push_back({std::move(name)});
  const auto now = std::chrono::steady_clock::now();
  const double elapsed = std::chrono::duration<double>(now - lastFrame_).count();
  lastFrame_ = now;
  const bool idled = std::exchange(idled_, false);
  // Input that ended a sleep longer than a frame waits for the next frame, which follows at
  // once: this one only brings app time up to date, so what the input starts (an animation)
  // does not begin with a long step.
  holdingInput_ = idled && elapsed > std::chrono::duration<double>(frameInterval_).count() &&
                  SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
  SDL_Point points{1, 1};
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const SDL_Point pixels = OutputSize(renderer_);
  const float scale = Scale();
  SDL_Event event;
  while (!holdingInput_ && SDL_PollEvent(&event))
    if (overlay_ == nullptr || !overlay_->Handle(event))
      input_.Handle(event, input, scale, pixels, points);
  // Showing or hiding the window over the scene changes pixels the scene does not know of.
  if (overlay_ != nullptr && overlay_->TakeToggle()) input.redraw = true;
  if (input.redraw) wholeRedraw_ = true;
  if ((TakeQuitSignal() || quitRequested_) && !quitSent_) {
    quitSent_ = true;
    input.notices.push_back(engine::AppNotice::Quit);
  }
  if (std::find(input.notices.begin(), input.notices.end(), engine::AppNotice::Pause) !=
      input.notices.end())
    keyboard_.LoseFocus();
  // The entry box is modal: the back key dismisses it, as it does the phone's keyboard.
  if (input.backKey && keyboard_.Cancel()) input.backKey = false;

  const bool background = input_.inBackground() || scriptedBackground_;
  if (background)
    input.deltaSeconds = 0.0;
  else if (options_.pacing == FramePacing::Scripted)
    input.deltaSeconds = kScriptedFrameSeconds;
  else
    // Time asleep for input was the app's own idle time, not a stall: it all counts, so timed
    // routines resume on time.
    input.deltaSeconds = idled ? elapsed : std::min(elapsed, kLongestFrameSeconds);
  input.canvasSize = CanvasSize();
  return input;
}

Area SdlPlatform::Draw(engine::Scene& scene, const engine::ui::SpriteCatalog& sprites) {
  // A new look of the window over the scene may cover less than the old one did: the scene
  // is painted whole under it. Otherwise it goes over the scene's changes only.
  if (overlay_ != nullptr && overlay_->TakeNewLook()) wholeRedraw_ = true;
  const Area painted =
      drawer_->Draw(engine::ui::BuildDrawList(scene), sprites, Scale(), options_.background,
                    std::exchange(wholeRedraw_, false) ? Redraw::Whole : Redraw::Changes);
  if (overlay_ != nullptr) overlay_->Render(painted);
  return painted;
}

void SdlPlatform::Present(engine::Scene& scene, const engine::ui::SpriteCatalog& sprites) {
  const Area painted = Draw(scene, sprites);
  if (painted.empty()) return;
  const SDL_Point pixels = OutputSize(renderer_);
  if (painted.size() == 1 && painted[0].w == pixels.x && painted[0].h == pixels.y) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // The software renderer paints into the window's surface: only the painted parts need go to
  // the screen.
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window_, painted.data(), static_cast<int>(painted.size())) != 0)
    SDL_RenderPresent(renderer_);
}

bool SdlPlatform::SaveScreenshot(engine::Scene& scene, const engine::ui::SpriteCatalog& sprites,
                                 const std::filesystem::path& file) {
  Draw(scene, sprites);
  const SDL_Point pixels = OutputSize(renderer_);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_ARGB8888);
  bool saved = false;
  if (surface != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                 surface->pixels, surface->pitch) == 0) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    saved = IMG_SavePNG(surface, file.c_str()) == 0;
  }
  if (!saved) engine::LogError("The screenshot " + file.string() + " failed: " + SDL_GetError());
  if (surface != nullptr) SDL_FreeSurface(surface);
  SDL_RenderPresent(renderer_);
  return saved;
}

std::chrono::system_clock::time_point SdlPlatform::UtcNow() const {
  return engine::SaturatedAdvance(std::chrono::system_clock::now(), clockOffset_);
}

void SdlPlatform::SetUtcNow(std::chrono::system_clock::time_point now) {
  clockOffset_ = now - std::chrono::system_clock::now();
}

void SdlPlatform::SetKeepAwake(bool keepAwake) {
  if (keepAwake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlPlatform::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  frameInterval_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
}

void SdlPlatform::OpenUrl(std::string_view address) {
  const std::string url(address);
  if (SDL_OpenURL(url.c_str()) != 0)
    engine::LogWarning("The address " + url + " can't be opened: " + SDL_GetError());
}

std::string SdlPlatform::ClipboardText() {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string copy(text);
  SDL_free(text);
  return copy;
}

void SdlPlatform::SetClipboardText(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
    engine::LogWarning(std::string("The clipboard can't take the text: ") + SDL_GetError());
}

void SdlPlatform::SetTextInputActive(bool active) {
  if (active)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void SdlPlatform::WaitForNextFrame(double secondsUntilDue) {
  if (options_.pacing == FramePacing::Scripted) return;
  if (input_.inBackground()) {
    SDL_Delay(kBackgroundSleepMs);
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (holdingInput_) {
    nextFrame_ = now;
    return;
  }
  const double idle = std::min(secondsUntilDue, audio_.RestWhenSilent(now));
  if (idle > 0.0) {
    WaitForInput(idle);
    return;
  }
  nextFrame_ += frameInterval_;
  // A late frame starts the schedule again instead of rushing to catch up.
  if (nextFrame_ <= now) {
    nextFrame_ = now;
    return;
  }
#ifdef __EMSCRIPTEN__
  // The page must get the time back to run its events; SDL's delay gives it.
  SDL_Delay(static_cast<Uint32>(
      std::ceil(std::chrono::duration<double, std::milli>(nextFrame_ - now).count())));
#else
  std::this_thread::sleep_until(nextFrame_);
#endif
}

void SdlPlatform::WaitForInput(double seconds) {
  // Whole milliseconds, rounded up: waking early would only mean sleeping again.
  const double milliseconds = std::ceil(seconds * 1000.0);
  if (milliseconds >= static_cast<double>(std::numeric_limits<int>::max()))
    SDL_WaitEvent(nullptr);
  else
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
  idled_ = true;
  nextFrame_ = std::chrono::steady_clock::now();
}

engine::ImmediateWindow& SdlPlatform::immediateWindow() {
  if (overlay_ == nullptr) overlay_ = std::make_unique<ImGuiOverlay>(window_, renderer_, *fonts_);
  return *overlay_;
}

void SdlPlatform::Wake() { PushWakeEvent(); }

void SdlPlatform::QueuePointer(engine::PointerEvent::Kind kind, engine::ui::Vec2 position) {
  scripted_.pointer.push_back({kind, position});
}

void SdlPlatform::QueueKey(const engine::KeyPress& key) { engine::AddKeyPress(scripted_, key); }

void SdlPlatform::QueueNotice(engine::AppNotice notice) {
  if (notice == engine::AppNotice::Pause) scriptedBackground_ = true;
  if (notice == engine::AppNotice::Resume) scriptedBackground_ = false;
  scripted_.notices.push_back(notice);
}

bool ShowMessageWindow(const std::string& title, const std::string& message) {
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    const std::string drivers = DriversToTry();
    if (drivers.empty()) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(),
                                              message.c_str(), nullptr) == 0;
  SDL_Quit();
  return shown;
}

std::unique_ptr<WindowPlatform> OpenWindow(WindowOptions options) {
  return SdlPlatform::Open(std::move(options));
}

}  // namespace sdl
