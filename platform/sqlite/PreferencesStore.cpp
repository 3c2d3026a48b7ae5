#include "sqlite/PreferencesStore.h"

#include <string>

#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "sqlite/SqlitePreferences.h"

namespace sqlite {

std::shared_ptr<engine::Preferences> OpenPreferencesStore(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kPreferencesFileName;
  std::string error;
  if (std::unique_ptr<SqlitePreferences> store = SqlitePreferences::Open(file, error)) return store;
  engine::LogError("Preferences: cannot open the store " + file.string() + ": " + error);
  engine::LogWarning("Preferences: running on an in-memory store; nothing is kept after this run");
  return std::make_shared<engine::MemoryPreferences>();
}

}  // namespace sqlite
