/*
 * Moves the entries of a nested folder up into the data folder and then removes what is left of it
 * if that is empty. The move runs under the nested folder's lock, and the clean-up follows once
 * the lock is released. An entry that can't move is logged and stays, so a later call tries it
 * again.
 */
#include "automation/NestedDataFolder.h"

#include <optional>
#include <system_error>

#include "automation/DeviceSetup.h"
#include "engine/Log.h"

namespace glint {

namespace fs = std::filesystem;

namespace {
constexpr const char* kNestedName = "Glint";
constexpr const char* kLockFileName = "glint.lock";

void MoveEntries(const fs::path& from, const fs::path& to) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    const fs::path name = entry.path().filename();
    // The lock is held during the move, so its file stays behind and is deleted by the caller.
    if (name == kLockFileName) continue;
    const fs::path target = to / name;
    if (fs::exists(target, error)) {
      engine::LogWarning("The data folder already has " + target.string() + "; the older " +
                         entry.path().string() + " is kept where it is");
      continue;
    }
    fs::rename(entry.path(), target, error);
    if (error)
      engine::LogError("Can't move " + entry.path().string() + " to " + target.string() + ": " +
                       error.message() + "; it is kept where it is");
  }
  if (error)
    engine::LogError("Can't read the older data folder " + from.string() + ": " + error.message());
}
}  // namespace

bool MoveNestedDataFolder(const fs::path& dataFolder) {
  const fs::path nested = dataFolder / kNestedName;
  std::error_code error;
  // No nested folder means nothing to move, which counts as success.
  if (!fs::is_directory(nested, error)) return true;
  {
    // The inner block ends the lock's life before its file and folder are removed below.
    const std::optional<engine::DataFolderLock> lock = LockDataFolder(nested);
    if (!lock) return false;
    MoveEntries(nested, dataFolder);
  }
  fs::remove(nested / kLockFileName, error);
  // Only an empty folder is removed: whatever could not move stays.
  if (fs::remove(nested, error))
    engine::LogInfo("The data moved from " + nested.string() + " to " + dataFolder.string());
  return true;
}

}  // namespace glint
