// Boots the app on a data folder, which migrates a legacy save file found there, and then saves
// the whole app's records in a loop until it is killed, so a test can cut a migration or a save
// at any moment. Each save is numbered by the chain count n, and every record of it says n:
// the hunt's counter is CountFor(n), the last chain is named "run n" with that count, and the
// timestamp is the start instant plus n seconds. Chains it did not save itself (migrated ones)
// are kept. Writes "started" before it opens the store and "saved" once the first save is in.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "App.h"
#include "ConsentedDevice.h"
#include "StoreCrashSave.h"
#include "chains/ChainManager.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferences.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "sqlite/PreferencesStore.h"

namespace {

void Announce(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

bool IsOwn(const glint::Chain& chain) { return chain.name().starts_with("run "); }

std::size_t OwnChains(const glint::ChainManager& chains) {
  return static_cast<std::size_t>(std::count_if(chains.GetChains().begin(),
                                                chains.GetChains().end(),
                                                [](const auto& chain) { return IsOwn(*chain); }));
}

const glint::Chain* OldestOwn(const glint::ChainManager& chains) {
  return std::find_if(chains.GetChains().begin(), chains.GetChains().end(),
                      [](const auto& chain) { return IsOwn(*chain); })
      ->get();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: store_crash_child DATA_FOLDER\n");
    return 2;
  }
  Announce("started");
  std::shared_ptr<engine::Preferences> store = sqlite::OpenPreferencesStore(argv[1]);
  if (dynamic_cast<engine::MemoryPreferences*>(store.get()) != nullptr) return 3;
  glint::test::MakeReturningDevice(*store);
  headless::HeadlessPlatform platform(store);
  platform.deviceFacts().persistentDataPath = argv[1];
  glint::App app(platform);
  // Thousands of "Guardado" lines are of no use to the test.
  engine::Subscription quiet =
      app.engine().log().onMessage.Subscribe([](engine::LogLevel, const std::string&) {});
  app.RunFor(1.0);

  glint::ShinyManager& hunt = *glint::ShinyManager::Instance();
  glint::ChainManager& chains = *glint::ChainManager::Instance();
  bool announced = false;
  while (true) {
    const int n = chains.numChainsTotal() + 1;
    hunt.ChangeChainValue(std::to_string(glint::test::CountFor(n)));
    chains.SetChainName(glint::test::ChainNameFor(n));
    chains.SaveChain();
    // The list stays short enough for many saves a second, long enough to span pages.
    while (OwnChains(chains) > glint::test::kKeptChains) chains.RemoveChain(OldestOwn(chains));
    hunt.ChangeChainValue(std::to_string(glint::test::CountFor(n)));
    platform.SetUtcNow(glint::test::SaveInstantFor(n));
    glint::DataManager::SaveAllUserData();
    if (!announced) {
      Announce("saved");
      announced = true;
    }
  }
}
