#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>

#include "automation/LaunchOptions.h"
#include "engine/Preferences.h"
#include "persistence/StoreBackups.h"

namespace glint {

// The exit code of a restore that was not confirmed with --yes.
inline constexpr int kRestoreNotConfirmed = 4;

// The backup to put back: the file as named, or a backup of that name in the backups folder.
std::filesystem::path ResolveBackupFile(const StoreBackups& backups,
                                        const std::filesystem::path& named);

// Says what the restore would do; does it only when `confirmed`, keeping the store as it is as
// a backup first. Returns the exit code; what happened goes to `out`, a failure to `err`.
int RunRestore(engine::Preferences& store, const StoreBackups& backups,
               const std::filesystem::path& named, bool confirmed,
               std::chrono::system_clock::time_point now, std::ostream& out, std::ostream& err);

// The --restore of the options on the data folder, held for the run like the app holds it.
int RunRestoreCommand(const LaunchOptions& options, const std::filesystem::path& dataFolder);

}  // namespace glint
