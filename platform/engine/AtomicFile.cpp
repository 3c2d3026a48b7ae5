#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

constexpr mode_t kFileMode = 0644;

bool WriteAll(int descriptor, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t step = write(descriptor, bytes.data() + written, bytes.size() - written);
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) return false;
    written += static_cast<std::size_t>(step);
  }
  return true;
}

}  // namespace

bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes,
                     std::string& error) {
  // A name of its own, made new: a file or a link already there under a fixed name would be
  // written through.
  std::string temporary = file.string() + ".XXXXXX";
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  bool written = descriptor >= 0 && fchmod(descriptor, kFileMode) == 0 &&
                 WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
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
    unlink(temporary.c_str());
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
