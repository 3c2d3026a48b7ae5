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
  // Why the lock was not had.
  enum class Refusal {
    // Another process holds it.
    kHeldElsewhere,
    // The lock file cannot be made or locked, as in a read-only folder.
    kCannotLock,
  };

  // Empty, with the reason in `error` and, when asked for, in `refusal`, when another process
  // holds the lock or the lock file cannot be made or locked.
  static std::optional<DataFolderLock> Acquire(const std::filesystem::path& dataFolder,
                                               std::string& error, Refusal* refusal = nullptr);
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
