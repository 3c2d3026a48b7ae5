/*
 * Hooks into DataManager's saves to copy the store once per local day, and puts a chosen copy back
 * on request. Both ways go through StoreBackups, built afresh for the data folder on each call;
 * without a folder there is nothing to list, copy or restore.
 */
#include "persistence/BackupManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {

std::chrono::local_days LocalDate(std::chrono::system_clock::time_point instant) {
  // Dates are compared, not elapsed time: 23:59 and 00:01 fall on two days although two minutes
  // apart.
  return std::chrono::floor<std::chrono::days>(
      engine::Engine::Current().platform().LocalTimeOf(instant));
}

}  // namespace

void BackupManager::OnBegin() {
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: BackupManager can't copy the store without DataManager");
    return;
  }
  // The event comes after a commit, so the copy is taken from a store that holds the finished
  // save.
  subscriptions_.push_back(data->onUserDataSaved.Subscribe([this] { MakeDailyBackup(); }));
}

std::optional<StoreBackups> BackupManager::Folder() const {
  const std::string folder = engine::Engine::Current().platform().device().persistentDataPath;
  if (folder.empty()) return std::nullopt;
  return StoreBackups(folder);
}

std::vector<StoreBackups::Backup> BackupManager::Backups() const {
  const std::optional<StoreBackups> backups = Folder();
  return backups ? backups->List() : std::vector<StoreBackups::Backup>{};
}

bool BackupManager::DueToday(const StoreBackups& backups) const {
  const std::vector<StoreBackups::Backup> made = backups.List();
  const auto now = engine::Engine::Current().platform().UtcNow();
  // The list is newest first, so its front decides. Any differing date counts, also a later one
  // after the clock was set back.
  return made.empty() || LocalDate(made.front().madeAt) != LocalDate(now);
}

void BackupManager::MakeDailyBackup() {
  engine::Platform& platform = engine::Engine::Current().platform();
  const std::optional<StoreBackups> backups = Folder();
  // A store kept only in memory has nothing a copy could bring back.
  if (!backups || !platform.preferences().KeepsDataAcrossRuns() || !DueToday(*backups)) return;
  std::string error;
  if (!backups->Make(platform.preferences(), platform.UtcNow(), error))
    engine::LogError("Error: the daily backup of the store failed (" + error + ")");
}

bool BackupManager::RestoreBackup(const std::filesystem::path& file, std::string& error) {
  engine::Platform& platform = engine::Engine::Current().platform();
  const std::optional<StoreBackups> backups = Folder();
  if (!backups) {
    error = "this run keeps no data folder";
    return false;
  }
  // What this run holds but has not saved yet goes into the store first, so the copy kept of
  // it loses nothing.
  DataManager::SaveAllUserData();
  if (!backups->Restore(platform.preferences(), file, platform.UtcNow(), error)) {
    engine::LogError("Error: the backup " + file.string() + " was not put back (" + error + ")");
    return false;
  }
  engine::LogInfo("Restored the backup " + file.string() + "; the app closes");
  // This has to precede the quit: DataManager saves in OnQuit, and with canSave still true the
  // state in memory would be written over the restored store.
  if (DataManager* data = DataManager::Instance()) data->canSave = false;
  platform.RequestQuit();
  return true;
}

}  // namespace glint
