#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "automation/LaunchOptions.h"
#include "engine/DataFolderLock.h"
#include "engine/Platform.h"
#include "sqlite/PreferencesStore.h"

namespace glint {

// Whether a wall-clock start given on the command line is read in UTC (the headless clock
// runs in UTC) or in the machine's own time zone.
enum class ClockZone { Utc, Local };

// The instant of a wall-clock start, or none when the clock cannot hold it (its range spans
// some 584 years around 1970) or the time zone has no such local time.
std::optional<std::chrono::system_clock::time_point> StartClockTime(const StartClock& clock,
                                                                    ClockZone zone);

// The device facts of this run: the identifier from the options or kept in the data folder,
// the build's version, the data folder, and the culture of the options' language or else the
// platform's own.
engine::DeviceFacts BuildDeviceFacts(const LaunchOptions& options,
                                     const std::filesystem::path& dataFolder,
                                     engine::Culture platformCulture);

// The exit code of a copy of the app that finds its data folder in use by another copy.
inline constexpr int kDataFolderInUse = 3;

// Holds the data folder for this process, so that a second copy of the app never shares its
// store. Empty, after saying why on standard error and in the log, when it cannot be held.
std::optional<engine::DataFolderLock> LockDataFolder(const std::filesystem::path& dataFolder);

// How a run holds its data folder.
struct DataFolderHold {
  // Empty when the folder cannot be locked at all, such as a read-only one: the run then only
  // reads its store, since it cannot tell whether another copy writes it.
  std::optional<engine::DataFolderLock> lock;
};

// The data folder held for a run. Empty, after saying so on standard error and in the log (and
// in `heldElsewhere`), only when another copy of the app holds it.
std::optional<DataFolderHold> HoldDataFolder(const std::filesystem::path& dataFolder,
                                             std::string* heldElsewhere = nullptr);

struct RunPreferences {
  std::shared_ptr<engine::Preferences> store;
  // The language-table text of what the user must know about the store, if anything.
  std::optional<std::string> notice = {};
};

// The preferences store in the data folder, or an in-memory one when there is no folder. A
// folder the run does not hold is only read, with the read-only notice.
RunPreferences OpenPreferences(const std::filesystem::path& dataFolder, const DataFolderHold& hold);

// The language-table text that tells the user about the store; none when all is well.
std::optional<std::string> StoreNoticeText(sqlite::StoreNotice notice);

}  // namespace glint
