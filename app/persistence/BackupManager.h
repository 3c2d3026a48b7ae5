#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "frame/SingletonAsset.h"
#include "persistence/StoreBackups.h"

namespace glint {

// Copies the store into the data folder's backups/ at the first save of each local day, and
// puts a copy back on request.
class BackupManager : public SingletonAsset<BackupManager> {
 public:
  void OnBegin() override;

  // Newest first; empty for a run without a data folder.
  std::vector<StoreBackups::Backup> Backups() const;
  // Puts the copy back, the store as it was kept as a copy itself first. The managers hold the
  // state of before, so nothing more is saved in this run and the app closes; the next start
  // loads the restored store. False, with the reason, when nothing was changed.
  bool RestoreBackup(const std::filesystem::path& file, std::string& error);

 private:
  // No copy yet on the device's local date of now.
  bool DueToday(const StoreBackups& backups) const;
  void MakeDailyBackup();
  std::optional<StoreBackups> Folder() const;

  engine::Subscriptions subscriptions_;
};

}  // namespace glint
