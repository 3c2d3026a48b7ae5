/*
 * Keeps dated copies of the store in one folder and puts one back on request. A copy's age is read
 * from its file name alone: FileFor writes the instant and MadeAt parses it, so the two must
 * change together. Make writes a copy and then has RemoveOld trim what List finds. Restore goes
 * through Make first, so that the state about to be replaced has a copy of its own.
 */
#include "persistence/StoreBackups.h"

#include <algorithm>
#include <system_error>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Record.h"
#include "engine/UtcMoment.h"
#include "persistence/DataManager.h"
#include "persistence/UtcTicks.h"

namespace glint {

namespace {

using std::chrono::system_clock;

constexpr std::string_view kPrefix = "preferences-";
constexpr std::string_view kExtension = ".db";

// "2027-01-03T02:15:00Z" without its separators: "20270103T021500Z".
std::string CompactMoment(system_clock::time_point instant) {
  std::string text = engine::UtcMomentText(instant);
  std::erase(text, '-');
  std::erase(text, ':');
  return text;
}

std::filesystem::path FileFor(const std::filesystem::path& folder, system_clock::time_point at) {
  return folder / (std::string(kPrefix) + CompactMoment(at) + std::string(kExtension));
}

}  // namespace

std::optional<system_clock::time_point> StoreBackups::MadeAt(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  constexpr std::size_t kCompactSize = 16;
  // The length must be 12 + 16 + 3 = 31 characters. Checking it first keeps the fixed offsets
  // below within the text.
  if (name.size() != kPrefix.size() + kCompactSize + kExtension.size() ||
      !name.starts_with(kPrefix) || !name.ends_with(kExtension))
    return std::nullopt;
  // For "20270103T021500Z" the pieces are "2027", "01", "03T02", "15" and "00Z". Whether they are
  // digits and form a real date is left to ParseUtcMoment.
  const std::string compact = name.substr(kPrefix.size(), kCompactSize);
  // Back to the shape the instant reader takes: 2027-01-03T02:15:00Z.
  const std::string moment = compact.substr(0, 4) + "-" + compact.substr(4, 2) + "-" +
                             compact.substr(6, 5) + ":" + compact.substr(11, 2) + ":" +
                             compact.substr(13);
  return engine::ParseUtcMoment(moment);
}

std::vector<StoreBackups::Backup> StoreBackups::List() const {
  std::vector<Backup> backups;
  std::error_code error;
  // With an error code passed in, a folder that does not exist gives an empty range, so the list
  // is empty before the first backup.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    const std::optional<system_clock::time_point> madeAt = MadeAt(entry.path());
    if (madeAt && entry.is_regular_file(error))
      backups.push_back({.file = entry.path(), .madeAt = *madeAt});
  }
  // RemoveOld counts on this order: it drops entries by position.
  std::sort(backups.begin(), backups.end(),
            [](const Backup& a, const Backup& b) { return a.madeAt > b.madeAt; });
  return backups;
}

std::optional<StoreBackups::Backup> StoreBackups::Make(const engine::Preferences& store,
                                                       system_clock::time_point now,
                                                       std::string& error) const {
  std::error_code folderError;
  std::filesystem::create_directories(folder_, folderError);
  if (folderError) {
    error = "cannot create " + folder_.string() + ": " + folderError.message();
    return std::nullopt;
  }
  // A second copy within the same second, as a restore makes, takes the next free name.
  system_clock::time_point at = std::chrono::floor<std::chrono::seconds>(now);
  while (std::filesystem::exists(FileFor(folder_, at), folderError)) at += std::chrono::seconds(1);
  // If the name for 02:15:00 is taken, the copy is named 02:15:01 and the returned madeAt says the
  // same, so it can lie ahead of `now`.
  const std::filesystem::path file = FileFor(folder_, at);
  // A failed copy returns before RemoveOld, so it costs no older backup.
  if (!store.BackUpTo(file, error)) return std::nullopt;
  engine::LogInfo("Backup: the store is copied to " + file.string());
  RemoveOld();
  return Backup{.file = file, .madeAt = at};
}

void StoreBackups::RemoveOld() const {
  const std::vector<Backup> backups = List();
  // With 15 copies only index 14, the oldest, goes. One that cannot be removed is logged and tried
  // again after the next copy, and the new backup still counts as made.
  for (std::size_t index = kKept; index < backups.size(); ++index) {
    // A file that is already gone makes remove return false without an error, hence the warning
    // without a reason.
    std::error_code error;
    if (!std::filesystem::remove(backups[index].file, error))
      engine::LogWarning("Backup: cannot remove the old copy " + backups[index].file.string() +
                         (error ? ": " + error.message() : ""));
  }
}

bool StoreBackups::Restore(engine::Preferences& store, const std::filesystem::path& file,
                           system_clock::time_point now, std::string& error) const {
  // Checked before Make, so that a wrong path does not add a copy of a store that stays as it is.
  if (!std::filesystem::is_regular_file(file)) {
    error = file.string() + " is no file";
    return false;
  }
  std::string keptError;
  if (!Make(store, now, keptError)) {
    error = "the store as it is could not be kept first (" + keptError + ")";
    return false;
  }
  if (!store.RestoreFrom(file, error)) return false;
  // This must follow RestoreFrom, which would otherwise replace the new timestamp with the one in
  // the backup.
  store.SetString(DataManager::UserData::key,
                  engine::RecordToText(DataManager::UserData{.ticks = TicksOf(now)}));
  return true;
}

}  // namespace glint
