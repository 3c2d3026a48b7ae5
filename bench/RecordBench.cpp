// What the chain store record costs to write and read as the chain list grows: the text alone,
// and the full save and the full load of a booted app on the device's SQLite store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "ConsentedDevice.h"
#include "chains/ChainManager.h"
#include "engine/Record.h"
#include "headless/HeadlessPlatform.h"
#include "persistence/DataManager.h"
#include "sqlite/PreferencesStore.h"

namespace {

using Chains = glint::ChainManager::UserData;

Chains NumberedChains(int count) {
  Chains record{.numChains = count};
  record.chains.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    record.chains.push_back({.n = "Hunt number " + std::to_string(i),
                             .ch = i % 9999 + 1,
                             .g = i % 9,
                             .m = i % 3,
                             .d = "3/1/26 10:00\u202FAM",
                             .t = "01:02:03"});
  return record;
}

void BM_WriteChainRecord(benchmark::State& state) {
  const Chains record = NumberedChains(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(engine::RecordToText(record));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadChainRecord(benchmark::State& state) {
  const std::string text = engine::RecordToText(NumberedChains(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(engine::ReadRecordText<Chains>(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// A temporary data folder, removed at the end.
class TemporaryFolder {
 public:
  TemporaryFolder() : path_((std::filesystem::temp_directory_path() / "glint-bench-XXXXXX")) {
    std::string name = path_.string();
    if (mkdtemp(name.data()) != nullptr)
      path_ = name;
    else
      path_.clear();
  }
  ~TemporaryFolder() {
    if (!path_.empty()) std::filesystem::remove_all(path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// An app booted on a SQLite store that holds `count` saved chains.
class SavedHunts {
 public:
  SavedHunts(const std::filesystem::path& folder, int count)
      : platform_(StoreWithChains(folder, count)), app_(platform_) {
    quiet_ = app_.engine().log().onMessage.Subscribe([](engine::LogLevel, const std::string&) {});
    app_.RunFor(1.0);
  }

 private:
  static std::shared_ptr<engine::Preferences> StoreWithChains(const std::filesystem::path& folder,
                                                              int count) {
    std::shared_ptr<engine::Preferences> store = sqlite::OpenPreferencesStore(folder);
    glint::test::MakeReturningDevice(*store);
    store->SetString(Chains::key, engine::RecordToText(NumberedChains(count)));
    return store;
  }

  headless::HeadlessPlatform platform_;
  glint::App app_;
  engine::Subscription quiet_;
};

void BM_FullSaveOnSqlite(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.path().empty()) return state.SkipWithError("no temporary folder");
  SavedHunts hunts(folder.path(), static_cast<int>(state.range(0)));
  // A save leaves a record the store already holds as it is: one chain is renamed each time,
  // so every save writes the whole chain record.
  const auto& loaded = glint::ChainManager::Instance()->GetChains();
  if (loaded.empty()) return state.SkipWithError("the boot loaded no chains");
  glint::Chain& renamed = *loaded.front();
  int save = 0;
  for (auto _ : state) {
    renamed.ChangeName(save++ % 2 == 0 ? "Renamed hunt" : "Hunt number 0");
    glint::DataManager::SaveAllUserData();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FullLoadOnSqlite(benchmark::State& state) {
  TemporaryFolder folder;
  if (folder.path().empty()) return state.SkipWithError("no temporary folder");
  SavedHunts hunts(folder.path(), static_cast<int>(state.range(0)));
  glint::ChainManager& chains = *glint::ChainManager::Instance();
  glint::DataManager& data = *glint::DataManager::Instance();
  // What the start-up's load does on a device that is not signed in: every handler, local copy.
  data.hasServerPriority = false;
  for (auto _ : state) {
    state.PauseTiming();
    chains.ResetData();
    state.ResumeTiming();
    data.onLoadUserData();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_WriteChainRecord)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadChainRecord)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullSaveOnSqlite)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullLoadOnSqlite)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
