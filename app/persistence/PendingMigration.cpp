#include "persistence/PendingMigration.h"

#include "persistence/legacy/LegacyReadError.h"
#include "persistence/legacy/LegacySaveFile.h"

namespace glint {

bool HasPendingMigration(const engine::Preferences& store, std::string_view dataFolder) {
  if (store.HasKey(kMigratedFileKey)) return false;
  const LegacySaveFile file(dataFolder, kLegacySaveName);
  if (!file.Exists()) return false;
  // A file that does not decode is left where it is and never migrated.
  try {
    file.Read();
    return true;
  } catch (const LegacyReadError&) {
    return false;
  }
}

}  // namespace glint
