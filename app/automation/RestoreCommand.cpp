/*
 * Carries out --restore: holds the data folder, opens its store and puts a backup in its place.
 * Nothing is changed until the file is found and the restore confirmed, and each way of ending has
 * its exit code.
 */
#include "automation/RestoreCommand.h"

#include <iostream>
#include <ostream>
#include <string>
#include <system_error>

#include "automation/DeviceSetup.h"

namespace glint {

std::filesystem::path ResolveBackupFile(const StoreBackups& backups,
                                        const std::filesystem::path& named) {
  std::error_code error;
  // A bare name is tried in the current directory first and then in the backups folder. A name
  // with a folder part is returned even if no such file exists, and the caller reports it.
  if (std::filesystem::exists(named, error) || named.has_parent_path()) return named;
  return backups.folder() / named;
}

int RunRestore(engine::Preferences& store, const StoreBackups& backups,
               const std::filesystem::path& named, bool confirmed,
               std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = ResolveBackupFile(backups, named);
  // Comes before the question of confirmation, so a wrong name returns 1 with or without --yes.
  if (!std::filesystem::is_regular_file(file)) {
    err << "glint: nothing restored: " << file.string() << " is no file\n";
    return 1;
  }
  if (!confirmed) {
    err << "glint: nothing restored: this would put " << file.string()
        << " in place of the store, which is first kept as a backup in "
        << backups.folder().string() << "; run again with --yes to restore it\n";
    return kRestoreNotConfirmed;
  }
  std::string error;
  if (!backups.Restore(store, file, now, error)) {
    err << "glint: nothing restored: " << error << '\n';
    return 1;
  }
  out << "glint: restored " << file.string() << "; the store as it was is kept in "
      << backups.folder().string() << '\n';
  return 0;
}

// Call it only when options.restoreFile is set, as it is dereferenced without a check.
int RunRestoreCommand(const LaunchOptions& options, const std::filesystem::path& dataFolder) {
  // Stays in scope until the restore has returned, so the folder is held throughout.
  const std::optional<DataFolderHold> hold = HoldDataFolder(dataFolder);
  if (!hold) return kDataFolderInUse;
  RunPreferences preferences = OpenPreferences(dataFolder, *hold);
  return RunRestore(*preferences.store, StoreBackups(dataFolder), *options.restoreFile, options.yes,
                    std::chrono::system_clock::now(), std::cout, std::cerr);
}

}  // namespace glint
