// How long the chain list takes to open on five thousand saved chains, and one frame of
// scrolling it, the rows reused as they leave the view.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "App.h"
#include "ConsentedDevice.h"
#include "chains/ChainManager.h"
#include "engine/MemoryPreferences.h"
#include "engine/Record.h"
#include "frame/ResourceManager.h"
#include "headless/HeadlessPlatform.h"

namespace {

constexpr int kChains = 5000;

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

}  // namespace

BENCHMARK(BM_OpenChainList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollChainListOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
