#include "engine/DeviceIdentity.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/FileAside.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "device-id";
constexpr std::size_t kIdentifierLength = 32;

std::string NewIdentifier() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string identifier;
  for (std::size_t i = 0; i < kIdentifierLength; ++i)
    identifier += "0123456789abcdef"[digit(source)];
  return identifier;
}

bool IsIdentifier(const std::string& text) {
  return text.size() == kIdentifierLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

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

// The file holds either its old content or all of `bytes`, also after a kill or a power cut:
// the bytes go to a temporary file that is synced and then renamed over the file.
bool WriteAtomically(const std::filesystem::path& file, const std::string& bytes,
                     std::string& error) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

}  // namespace

std::string LoadOrCreateDeviceIdentifier(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  if (std::ifstream in(file); in) {
    std::string identifier;
    std::getline(in, identifier);
    if (IsIdentifier(identifier)) return identifier;
    in.close();
    // What an interrupted write of an older version leaves: nothing to recover, but a partial
    // identifier is kept aside rather than overwritten.
    std::string asideError;
    if (identifier.empty())
      LogWarning("The device identifier file " + file.string() + " is empty; making a new one");
    else if (const auto aside = SetFileAside(file, asideError))
      LogWarning("The device identifier file " + file.string() + " holds no identifier; kept as " +
                 aside->string() + ", making a new one");
    else
      LogWarning("The device identifier file " + file.string() + " holds no identifier (" +
                 asideError + "); making a new one");
  }
  std::string identifier = NewIdentifier();
  std::error_code folderError;
  std::filesystem::create_directories(dataFolder, folderError);
  std::string error;
  if (!WriteAtomically(file, identifier + '\n', error))
    LogError("The device identifier can't be kept in " + file.string() + " (" + error +
             "); this run uses a new one");
  return identifier;
}

}  // namespace engine
