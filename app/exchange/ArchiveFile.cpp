#include "exchange/ArchiveFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/AtomicFile.h"

namespace glint {

namespace {
// Larger than any archive of 9999-encounter chains a player could keep; a bigger file is not
// one of ours.
constexpr std::uintmax_t kLargestArchive = 64u * 1024u * 1024u;

// The path with every link and `..` resolved, as far as it exists.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute : resolved;
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

// Whether an export may write the file; see WriteArchiveFile.
bool MayExportTo(const std::filesystem::path& file, const std::filesystem::path& dataFolder,
                 std::string& error) {
  const std::filesystem::path kind = file.extension();
  // The folder is checked through its parent, so a link named as the file is not followed.
  std::error_code pathError;
  const std::filesystem::path absolute = std::filesystem::absolute(file, pathError);
  const std::filesystem::path target = Resolved(absolute.parent_path()) / absolute.filename();
  if (kind != ".json" && kind != ".csv" && IsInside(target, Resolved(dataFolder))) {
    error = file.string() + " is one of the app's own files in its data folder";
    return false;
  }
  std::error_code statusError;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, statusError);
  if (status.type() == std::filesystem::file_type::not_found ||
      status.type() == std::filesystem::file_type::regular)
    return true;
  error = statusError ? file.string() + " can't be examined (" + statusError.message() + ")"
                      : file.string() + " is not a regular file";
  return false;
}
}  // namespace

std::optional<std::string> ReadArchiveFile(const std::filesystem::path& file, std::string& error) {
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  if (!sizeError && size > kLargestArchive) {
    error = file.string() + " is too large for an archive";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + " can't be read (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  // Read in place at its size, so the text is held once; what is not a regular file is read up
  // to the cap.
  std::string text(sizeError ? kLargestArchive + 1 : static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) {
    error = file.string() + " can't be read (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  in.clear();
  if (text.size() > kLargestArchive || in.peek() != std::char_traits<char>::eof()) {
    error = file.string() + " is too large for an archive";
    return std::nullopt;
  }
  return text;
}

bool WriteArchiveFile(const std::filesystem::path& file, const std::filesystem::path& dataFolder,
                      const std::string& text, std::string& error) {
  if (!MayExportTo(file, dataFolder, error)) return false;
  std::string reason;
  if (engine::WriteAtomically(file, text, reason)) return true;
  error = file.string() + " can't be written (" + reason + ")";
  return false;
}

bool NamesChainTable(const std::filesystem::path& file) { return file.extension() == ".csv"; }

}  // namespace glint
