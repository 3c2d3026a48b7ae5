/*
 * Guards the data folder with a non-blocking exclusive flock on a file inside it. Acquire opens
 * the file and locks it, and the returned object owns the descriptor, whose closing releases the
 * lock. The file itself stays behind, since the lock and not its presence marks the folder as in
 * use.
 */
#include "engine/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

namespace {
constexpr const char* kLockFileName = "glint.lock";
}  // namespace

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& dataFolder,
                                                      std::string& error, Refusal* refusal) {
  Refusal why = Refusal::kCannotLock;
  if (refusal == nullptr) refusal = &why;
  // Taking an error code keeps this from throwing; a folder that could not be made shows up as a
  // failed open below.
  std::error_code folderError;
  std::filesystem::create_directories(dataFolder, folderError);
  const std::filesystem::path file = dataFolder / kLockFileName;
  int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // In a folder that cannot be written, a lock file left by an earlier run still locks.
  if (descriptor < 0 && (errno == EACCES || errno == EROFS))
    descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
    *refusal = Refusal::kCannotLock;
    return std::nullopt;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    const int reason = errno;
    close(descriptor);
    *refusal = reason == EWOULDBLOCK ? Refusal::kHeldElsewhere : Refusal::kCannotLock;
    error = reason == EWOULDBLOCK
                ? "another copy of the app is using the data folder " + dataFolder.string()
                : "cannot lock " + file.string() + ": " + std::strerror(reason);
    return std::nullopt;
  }
  return DataFolderLock(descriptor);
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
