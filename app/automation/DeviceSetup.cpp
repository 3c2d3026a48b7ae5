/*
 * Prepares what a run needs before the app starts: the start instant, the device facts, the lock
 * on the data folder and the preferences store. HoldDataFolder has to come before OpenPreferences,
 * since the hold's lock decides whether the store may be written. Another copy holding the folder
 * yields no hold at all, while any other refusal still yields one, without a lock, and the run
 * goes on reading only.
 */
#include "automation/DeviceSetup.h"

#include <ctime>
#include <iostream>

#include "engine/DeviceIdentity.h"
#include "engine/Log.h"
#include "engine/MemoryPreferences.h"

namespace glint {

namespace {
// Used when no data folder keeps an identifier, so scripted runs stay repeatable.
constexpr const char* kDefaultDeviceId = "headless-device";
}  // namespace

std::optional<std::chrono::system_clock::time_point> StartClockTime(const StartClock& clock,
                                                                    ClockZone zone) {
  using Clock = std::chrono::system_clock;
  // The calendar fields of std::tm count years from 1900 and months from 0, so 2024-03-05 becomes
  // tm_year 124, tm_mon 2 and tm_mday 5.
  std::tm parts{};
  parts.tm_year = clock.year - 1900;
  parts.tm_mon = clock.month - 1;
  parts.tm_mday = clock.day;
  parts.tm_hour = clock.hour;
  parts.tm_min = clock.minute;
  parts.tm_sec = clock.second;
  // Lets mktime work out for itself whether daylight saving time applies on that date.
  parts.tm_isdst = -1;
  // The conversion fills in the weekday only when it succeeds; -1 is also a valid time.
  parts.tm_wday = -1;
  const std::time_t seconds = zone == ClockZone::Utc ? timegm(&parts) : std::mktime(&parts);
  // A successful conversion leaves a weekday from 0 to 6 here. Testing `seconds` against -1
  // instead would refuse 1969-12-31T23:59:59 UTC.
  if (parts.tm_wday < 0) return std::nullopt;
  // Compared in whole seconds: in the clock's own unit the far ends would overflow.
  const std::chrono::sys_seconds instant{std::chrono::seconds(seconds)};
  // The lower limit is rounded up and the upper one down, so both are whole seconds the clock can
  // hold and the cast below cannot overflow.
  if (instant < std::chrono::ceil<std::chrono::seconds>(Clock::time_point::min()) ||
      instant > std::chrono::floor<std::chrono::seconds>(Clock::time_point::max()))
    return std::nullopt;
  return std::chrono::time_point_cast<Clock::duration>(instant);
}

engine::DeviceFacts BuildDeviceFacts(const LaunchOptions& options,
                                     const std::filesystem::path& dataFolder,
                                     engine::Culture platformCulture) {
  engine::DeviceFacts facts;
  // An identifier from the options wins, and the one in the data folder is then neither read nor
  // created.
  if (options.deviceId)
    facts.uniqueIdentifier = *options.deviceId;
  else if (!dataFolder.empty())
    facts.uniqueIdentifier = engine::LoadOrCreateDeviceIdentifier(dataFolder);
  else
    facts.uniqueIdentifier = kDefaultDeviceId;
  facts.appVersion = GLINT_VERSION;
  facts.persistentDataPath = dataFolder.string();
  facts.culture = options.deviceLanguage ? engine::Culture::ForLanguage(*options.deviceLanguage)
                                         : std::move(platformCulture);
  return facts;
}

namespace {
// Says it on standard error, and gives it for a window that says it too.
std::string SayHeldElsewhere(const std::string& error) {
  std::string said = error + "; this copy ends so that the two do not overwrite each other's data";
  std::cerr << "glint: " << said << '\n';
  return said;
}
}  // namespace

// Every refusal gives an empty result here, unlike in HoldDataFolder. The log gets the bare
// reason, and standard error adds that this copy ends only if another one holds the folder.
std::optional<engine::DataFolderLock> LockDataFolder(const std::filesystem::path& dataFolder) {
  std::string error;
  engine::DataFolderLock::Refusal refusal{};
  std::optional<engine::DataFolderLock> lock =
      engine::DataFolderLock::Acquire(dataFolder, error, &refusal);
  if (!lock) {
    engine::LogError("Data folder: " + error);
    if (refusal == engine::DataFolderLock::Refusal::kHeldElsewhere)
      SayHeldElsewhere(error);
    else
      std::cerr << "glint: " << error << '\n';
  }
  return lock;
}

// The result has three states: no hold when another copy has the folder, a hold with a lock, and a
// hold whose lock is empty when locking failed for another reason.
std::optional<DataFolderHold> HoldDataFolder(const std::filesystem::path& dataFolder,
                                             std::string* heldElsewhere) {
  std::string error;
  engine::DataFolderLock::Refusal refusal{};
  std::optional<engine::DataFolderLock> lock =
      engine::DataFolderLock::Acquire(dataFolder, error, &refusal);
  if (lock) return DataFolderHold{std::move(lock)};
  engine::LogError("Data folder: " + error);
  if (refusal == engine::DataFolderLock::Refusal::kHeldElsewhere) {
    const std::string said = SayHeldElsewhere(error);
    if (heldElsewhere != nullptr) *heldElsewhere = said;
    return std::nullopt;
  }
  engine::LogWarning("Data folder: not held, so its store is only read in this run");
  return DataFolderHold{};
}

RunPreferences OpenPreferences(const std::filesystem::path& dataFolder,
                               const DataFolderHold& hold) {
  // Without a folder there is nothing to lock, so `hold` is not looked at and no notice is given.
  if (dataFolder.empty()) return {std::make_shared<engine::MemoryPreferences>()};
  sqlite::StoreOptions options;
  options.onlyRead = !hold.lock.has_value();
  sqlite::DeviceStore opened = sqlite::OpenDeviceStore(dataFolder, options);
  return {std::move(opened.preferences), StoreNoticeText(opened.notice)};
}

std::optional<std::string> StoreNoticeText(sqlite::StoreNotice notice) {
  // There is no default label, so compilers that check switches over enums can point out a notice
  // added later without a text.
  switch (notice) {
    case sqlite::StoreNotice::None:
      return std::nullopt;
    case sqlite::StoreNotice::SetAside:
      return "Store Set Aside";
    case sqlite::StoreNotice::ReadOnly:
      return "Store Read Only";
    case sqlite::StoreNotice::StorageFull:
      return "Store Full";
    case sqlite::StoreNotice::InUse:
      return "Store In Use";
    case sqlite::StoreNotice::Unusable:
      return "Store Unusable";
  }
  return std::nullopt;
}

}  // namespace glint
