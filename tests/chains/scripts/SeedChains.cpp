// Writes a chain store record of numbered chains into a data folder's preferences store, so a
// script can start the app on thousands of saved chains or on chains of a game that no longer
// exists.
//   seed_chains DATA_FOLDER COUNT GAME MODE
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "chains/ChainManager.h"
#include "engine/Record.h"
#include "persistence/DataManager.h"
#include "persistence/UtcTicks.h"
#include "sqlite/PreferencesStore.h"

namespace {

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  int game = 0;
  int mode = 0;
  if (argc != 5 || !ParseInt(argv[2], count) || !ParseInt(argv[3], game) ||
      !ParseInt(argv[4], mode) || count < 0) {
    std::cerr << "usage: seed_chains DATA_FOLDER COUNT GAME MODE\n";
    return 2;
  }
  glint::ChainManager::UserData record{.numChains = count};
  for (int i = 0; i < count; ++i)
    record.chains.push_back({.n = "Hunt " + std::to_string(i),
                             .ch = i % 9999 + 1,
                             .g = game,
                             .m = mode,
                             .d = "3/1/26 10:00 AM",
                             .t = "00:10:00"});
  const auto store = sqlite::OpenPreferencesStore(argv[1]);
  store->SetString(glint::ChainManager::UserData::key, engine::RecordToText(record));
  // Saved by an earlier run, so it wins over the empty cloud copy of a new account.
  using namespace std::chrono;
  const glint::DataManager::UserData saved{.ticks =
                                               glint::TicksOf(sys_days{2026y / 2 / 1} + hours(10))};
  store->SetString(glint::DataManager::UserData::key, engine::RecordToText(saved));
  return 0;
}
