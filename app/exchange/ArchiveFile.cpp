/*
 * Moves archive text between disk and memory. Both directions report failure through the return
 * value and leave a reason that starts with the file's path in `error`, which success leaves
 * untouched.
 */
#include "exchange/ArchiveFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/AtomicFile.h"

namespace glint {

namespace {
// Larger than any archive of 9999-encounter chains a player could keep; a bigger file is not
// one of ours.
constexpr std::uintmax_t kLargestArchive = 64u * 1024u * 1024u;
}  // namespace

std::optional<std::string> ReadArchiveFile(const std::filesystem::path& file, std::string& error) {
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  // A size that can't be found, as for a missing file, is let through here, so that opening the
  // file below gives the reason. A file of exactly 64 MiB still passes.
  if (!sizeError && size > kLargestArchive) {
    error = file.string() + " is too large for an archive";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + " can't be read (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteArchiveFile(const std::filesystem::path& file, const std::string& text,
                      std::string& error) {
  std::string reason;
  if (engine::WriteAtomically(file, text, reason)) return true;
  error = file.string() + " can't be written (" + reason + ")";
  return false;
}

bool NamesChainTable(const std::filesystem::path& file) { return file.extension() == ".csv"; }

}  // namespace glint
