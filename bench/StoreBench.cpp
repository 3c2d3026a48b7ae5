// How long the full save at every pause takes with a large chain list, on the device's SQLite
// store and, for the cost of the records alone, on the in-memory one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "ConsentedDevice.h"
#include "chains/ChainManager.h"
#include "engine/MemoryPreferences.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "sqlite/PreferencesStore.h"

namespace {

constexpr int kChains = 1000;

// A booted app holding kChains saved chains.
class SavedHunts {
 public:
  explicit SavedHunts(std::shared_ptr<engine::Preferences> store)
      : platform_(glint::test::AcceptedTerms(std::move(store))), app_(platform_) {
    quiet_ = app_.engine().log().onMessage.Subscribe([](engine::LogLevel, const std::string&) {});
    app_.RunFor(1.0);
    glint::ChainManager& chains = *glint::ChainManager::Instance();
    for (int i = 0; i < kChains; ++i) {
      glint::ShinyManager::Instance()->ChangeChainValue(std::to_string(i % 9999 + 1));
      chains.SetChainName("Hunt number " + std::to_string(i));
      chains.SaveChain();
    }
  }

 private:
  headless::HeadlessPlatform platform_;
  glint::App app_;
  engine::Subscription quiet_;
};

void FullSave(benchmark::State& state, const std::shared_ptr<engine::Preferences>& store) {
  SavedHunts hunts(store);
  for (auto _ : state) glint::DataManager::SaveAllUserData();
  state.SetItemsProcessed(state.iterations() * kChains);
}

void BM_FullSaveInMemory(benchmark::State& state) {
  FullSave(state, std::make_shared<engine::MemoryPreferences>());
}

void BM_FullSaveOnSqlite(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "glint-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  FullSave(state, sqlite::OpenPreferencesStore(folder));
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_FullSaveInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSaveOnSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
