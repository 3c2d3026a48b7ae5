/*
 * Opens the preferences store in the data folder and picks a substitute when that fails. The
 * reported problem decides the path: an unreadable file is moved aside for a new one, a file that
 * cannot be written now is read into memory, and the rest end in an empty in-memory store. Each
 * path returns a store together with the notice for the user, and a fallback that fails itself
 * also ends in the empty store.
 */
#include "sqlite/PreferencesStore.h"

#include <string>

#include "engine/FileAside.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"
#include "sqlite/ReopeningStore.h"
#include "sqlite/SqlitePreferences.h"
#include "sqlite/StoreSnapshot.h"

namespace sqlite {

namespace {

// SQLite's companions of a store file; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

DeviceStore InMemory(StoreNotice notice) {
  engine::LogWarning("Preferences: running on an in-memory store; nothing is kept after this run");
  return {std::make_shared<engine::MemoryPreferences>(), notice};
}

// The main file moves first, because its new name gives the companions theirs: a store kept as A
// has its log at A-wal. Without its log the old store would lose commits not yet copied back into
// it. Only a main file that cannot move makes this false.
bool SetAside(const std::filesystem::path& file) {
  std::string error;
  const std::optional<std::filesystem::path> aside = engine::SetFileAside(file, error);
  if (!aside) {
    engine::LogError("Preferences: cannot keep the unreadable store aside: " + error);
    return false;
  }
  for (const char* suffix : kCompanionSuffixes) {
    const std::filesystem::path companion = file.string() + suffix;
    std::error_code renameError;
    if (std::filesystem::exists(companion, renameError))
      std::filesystem::rename(companion, aside->string() + suffix, renameError);
    // The existence test reports through the same error code, and a companion that is merely
    // absent leaves it clear.
    if (renameError)
      engine::LogError("Preferences: cannot move " + companion.string() +
                       " aside: " + renameError.message());
  }
  engine::LogWarning("Preferences: the unreadable store is kept as " + aside->string() +
                     "; a new store is started");
  return true;
}

// The new store is opened only once the old file is out of the way, since opening in place would
// meet the same unreadable file again.
DeviceStore StartAfresh(const std::filesystem::path& file, const StoreOptions& options) {
  if (!SetAside(file)) return InMemory(StoreNotice::Unusable);
  StoreFailure failure;
  if (auto store = SqlitePreferences::Open(file, failure, options))
    return {std::move(store), StoreNotice::SetAside};
  engine::LogError("Preferences: cannot start a new store " + file.string() + ": " +
                   failure.reason);
  return InMemory(StoreNotice::Unusable);
}

// `retry`: each save tries the file again, for a condition that can pass while the app runs
// (a full disk, a file made read-only); never for a store another program or copy may write.
DeviceStore ReadOnly(const std::filesystem::path& file, const StoreOptions& options,
                     StoreNotice notice, bool retry) {
  StoreFailure failure;
  if (auto snapshot = ReadStoreSnapshot(file, options, failure)) {
    if (retry) {
      engine::LogWarning(
          "Preferences: the stored data is shown read-only for now; each save tries the store "
          "again");
      return {std::make_shared<ReopeningStore>(std::move(snapshot), file, options), notice};
    }
    engine::LogWarning(
        "Preferences: the stored data is shown read-only; nothing changed in this "
        "run is kept");
    return {std::move(snapshot), notice};
  }
  engine::LogError("Preferences: cannot read the store " + file.string() +
                   " either: " + failure.reason);
  // The notice stays the caller's, so the user still hears of a full disk, for example, although
  // the store is now empty.
  return InMemory(notice);
}

}  // namespace

DeviceStore OpenDeviceStore(const std::filesystem::path& dataFolder, const StoreOptions& options) {
  // The full path, so the log names the file wherever the app was started.
  std::error_code pathError;
  std::filesystem::path file = std::filesystem::absolute(dataFolder, pathError);
  if (pathError) file = dataFolder;
  file /= kPreferencesFileName;
  // Decided before the writable open below, which could create the file or write its mark.
  if (options.onlyRead) return ReadOnly(file, options, StoreNotice::ReadOnly, false);
  StoreFailure failure;
  if (auto store = SqlitePreferences::Open(file, failure, options)) return {std::move(store)};
  engine::LogError("Preferences: cannot open the store " + file.string() + ": " + failure.reason);
  switch (failure.problem) {
    case StoreProblem::NotADatabase:
      return StartAfresh(file, options);
    case StoreProblem::ReadOnly:
      return ReadOnly(file, options, StoreNotice::ReadOnly, true);
    case StoreProblem::StorageFull:
      return ReadOnly(file, options, StoreNotice::StorageFull, true);
    case StoreProblem::Locked:
      return ReadOnly(file, options, StoreNotice::InUse, false);
    // Left where it is: setting it aside would take another program's database away from it.
    case StoreProblem::Foreign:
    case StoreProblem::Unopenable:
      break;
  }
  return InMemory(StoreNotice::Unusable);
}

std::shared_ptr<engine::Preferences> OpenPreferencesStore(const std::filesystem::path& dataFolder) {
  return OpenDeviceStore(dataFolder).preferences;
}

}  // namespace sqlite
