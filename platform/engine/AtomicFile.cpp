#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Narrowed by the user's umask, as any new file.
constexpr mode_t kFileMode = 0644;
// Names tried before giving up when each is taken.
constexpr int kNameTries = 16;

bool WriteAll(int descriptor, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t step = write(descriptor, bytes.data() + written, bytes.size() - written);
    // An interrupted call wrote nothing and is repeated; a short write goes on from where it
    // stopped.
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    written += static_cast<std::size_t>(step);
  }
  return true;
}

// Makes a new file beside `file` under a name of its own, never one already there: a file or a
// link left under a fixed name would be written through. -1, errno set, when none can be made.
int CreateTemporary(const std::filesystem::path& file, std::string& temporary) {
  static std::atomic<unsigned> made{0};
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    temporary = file.string() + ".tmp-" + std::to_string(getpid()) + "-" +
                std::to_string(made.fetch_add(1));
    const int descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

}  // namespace

bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes,
                     std::string& error) {
  std::string temporary;
  const int descriptor = CreateTemporary(file, temporary);
  bool written = descriptor >= 0 && WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
  if (!written) error = std::strerror(errno);
  if (descriptor >= 0 && close(descriptor) != 0 && written) {
    error = std::strerror(errno);
    written = false;
  }
  if (written && std::rename(temporary.c_str(), file.c_str()) != 0) {
    error = std::strerror(errno);
    written = false;
  }
  if (!written) {
    // Only a file this call made: when none could be made, the name is someone else's.
    if (descriptor >= 0) unlink(temporary.c_str());
    return false;
  }
  // The rename itself lasts once the folder is synced.
  if (const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

}  // namespace engine
