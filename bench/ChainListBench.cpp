// How long the chain list takes to open on ten thousand saved chains, and one frame of
// scrolling it, the rows reused as they leave the view: the app's own work, then with the
// frame drawn as the window draws it, at a small and a large phone's size.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "ConsentedDevice.h"
#include "chains/ChainManager.h"
#include "engine/MemoryPreferences.h"
#include "engine/Record.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ReferenceCanvas.h"
#include "engine/ui/UiSystem.h"
#include "frame/ResourceManager.h"
#include "headless/HeadlessPlatform.h"
#include "screens/Theme.h"
#include "sdl/FontSet.h"
#include "sdl/SdlRenderer.h"

namespace {

constexpr int kChains = 10000;

std::shared_ptr<engine::Preferences> StoreWithChains() {
  auto store = std::make_shared<engine::MemoryPreferences>();
  glint::test::MakeReturningDevice(*store);
  glint::ChainManager::UserData record{.numChains = kChains};
  for (int i = 0; i < kChains; ++i)
    record.chains.push_back({.n = "Hunt number " + std::to_string(i),
                             .ch = i % 9999 + 1,
                             .g = i % 9,
                             .m = 0,
                             .d = "3/1/26 10:00 AM",
                             .t = "01:02:03"});
  store->SetString(glint::ChainManager::UserData::key, engine::RecordToText(record));
  return store;
}

// A booted app whose store holds kChains saved chains.
class SavedHunts {
 public:
  SavedHunts() : platform_(StoreWithChains()), app_(platform_) {
    quiet_ = app_.engine().log().onMessage.Subscribe([](engine::LogLevel, const std::string&) {});
    app_.RunFor(1.0);
  }

  glint::App& app() { return app_; }
  void SetCanvasSize(engine::ui::Vec2 size) { platform_.SetCanvasSize(size); }
  void Open(const char* menu) {
    glint::ResourceManager::Instance()->LoadMenu(menu);
    // The list starts and lays its rows out in the frame after the opening.
    app_.RunFrames(2);
  }
  void Wheel(float notches) {
    engine::Engine& engine = app_.engine();
    engine.ui().events().DispatchPointer(
        engine.scene(), {{engine::PointerEvent::Kind::Scroll, {360, 700}, {0, notches}}});
    app_.RunFrame();
  }

 private:
  headless::HeadlessPlatform platform_;
  glint::App app_;
  engine::Subscription quiet_;
};

void BM_OpenChainList(benchmark::State& state) {
  SavedHunts hunts;
  for (auto _ : state) {
    hunts.Open("ChainMenu");
    state.PauseTiming();
    hunts.Open("MainMenu");
    state.ResumeTiming();
  }
}

void BM_ScrollChainListOneFrame(benchmark::State& state) {
  SavedHunts hunts;
  hunts.Open("ChainMenu");
  // Up and down the list, a row and a half each frame.
  int frame = 0;
  for (auto _ : state) hunts.Wheel(frame++ % 400 < 200 ? 2.5f : -2.5f);
}

// The window's pixels in memory, drawn by SDL's software renderer as the window's are, in the
// pixel format of a 24-bit X display.
class SoftwareWindow {
 public:
  SoftwareWindow(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    TTF_Init();
  }
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;
  ~SoftwareWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }
  SDL_Renderer* renderer() { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

void BM_ScrollAndDrawChainListOneFrame(benchmark::State& state) {
  const engine::ui::Vec2 pixels{static_cast<float>(state.range(0)),
                                static_cast<float>(state.range(1))};
  SoftwareWindow window(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  sdl::FontSet fonts(std::filesystem::path(GLINT_CONTENT_DIR) / "fonts.txt");
  sdl::SdlRenderer renderer(window.renderer(), fonts);
  SavedHunts hunts;
  hunts.SetCanvasSize(engine::ui::CanvasSizeFor(pixels));
  hunts.Open("ChainMenu");
  engine::Engine& engine = hunts.app().engine();
  const float scale = engine::ui::CanvasScale(pixels);
  double painted = 0.0;
  const auto draw = [&](sdl::Redraw redraw) {
    for (const SDL_Rect& rect :
         renderer.Draw(engine::ui::BuildDrawList(engine.scene()), engine.ui().sprites(), scale,
                       glint::theme::kBackground, redraw))
      painted += static_cast<double>(rect.w) * rect.h;
    SDL_RenderFlush(window.renderer());
  };
  draw(sdl::Redraw::Whole);
  painted = 0.0;
  int frame = 0;
  for (auto _ : state) {
    hunts.Wheel(frame++ % 400 < 200 ? 2.5f : -2.5f);
    draw(sdl::Redraw::Changes);
  }
  // Share of the window painted a frame, for reading the figure against the window's size.
  state.counters["painted"] =
      benchmark::Counter(painted / (pixels.x * pixels.y), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_OpenChainList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollChainListOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollAndDrawChainListOneFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
