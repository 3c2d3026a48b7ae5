/*
 * Reads the identifier back from its file in the data folder, or makes a random one and writes it
 * there. A stored value counts only if it passes the format check; otherwise control falls through
 * to the creation path, after a warning. A caller gets a well-formed identifier even when the disk
 * fails.
 */
#include "engine/DeviceIdentity.h"

#include <algorithm>
#include <fstream>
#include <random>

#include "engine/AtomicFile.h"
#include "engine/FileAside.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "device-id";
// Each hex digit carries 4 random bits, so 32 of them make 128.
constexpr std::size_t kIdentifierLength = 32;

std::string NewIdentifier() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 15);
  std::string identifier;
  for (std::size_t i = 0; i < kIdentifierLength; ++i)
    identifier += "0123456789abcdef"[digit(source)];
  return identifier;
}

// Must accept whatever NewIdentifier makes, or each start would replace the identifier. Uppercase
// hex digits are refused.
bool IsIdentifier(const std::string& text) {
  return text.size() == kIdentifierLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::string LoadOrCreateDeviceIdentifier(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / kFileName;
  if (std::ifstream in(file); in) {
    std::string identifier;
    // Takes the first line without its newline, which the write below adds; an empty file leaves
    // the string empty.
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
  // A failed write is not fatal: the new identifier is still returned, but the next start will not
  // find it.
  if (!WriteAtomically(file, identifier + '\n', error))
    LogError("The device identifier can't be kept in " + file.string() + " (" + error +
             "); this run uses a new one");
  return identifier;
}

}  // namespace engine
