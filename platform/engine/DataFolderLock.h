#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// An advisory lock on the app's data folder, held while the object lives, so that two copies
// of the app never share one store. The lock ends with the process at the latest, also when it
// is killed.
class DataFolderLock {
 public:
  // Empty, with the reason in `error`, when another process holds the lock or the lock file
  // cannot be made.
  static std::optional<DataFolderLock> Acquire(const std::filesystem::path& dataFolder,
                                               std::string& error);
  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace engine
