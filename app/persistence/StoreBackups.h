#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Preferences;
}

namespace glint {

// The store's copies in the data folder's backups/, each named after the UTC instant it was
// made so that the names sort by age: backups/preferences-20270103T021500Z.db.
class StoreBackups {
 public:
  // The newest copies kept; older ones are removed as a new one is made.
  static constexpr std::size_t kKept = 14;
  static constexpr const char* kFolderName = "backups";

  struct Backup {
    std::filesystem::path file;
    std::chrono::system_clock::time_point madeAt;
  };

  explicit StoreBackups(const std::filesystem::path& dataFolder)
      : folder_(dataFolder / kFolderName) {}

  const std::filesystem::path& folder() const { return folder_; }
  // Newest first; files of other names are not backups and are left alone.
  std::vector<Backup> List() const;
  // Copies the store now and keeps only the newest kKept; none, with the reason, on failure.
  std::optional<Backup> Make(const engine::Preferences& store,
                             std::chrono::system_clock::time_point now, std::string& error) const;
  // Keeps the store as it is as a backup first, then puts `file` in its place. The restored
  // store is marked as saved now, so the next start takes it over an older cloud copy.
  bool Restore(engine::Preferences& store, const std::filesystem::path& file,
               std::chrono::system_clock::time_point now, std::string& error) const;

  // The instant a backup's file name gives; none for a name of another shape.
  static std::optional<std::chrono::system_clock::time_point> MadeAt(
      const std::filesystem::path& file);

 private:
  void RemoveOld() const;

  std::filesystem::path folder_;
};

}  // namespace glint
