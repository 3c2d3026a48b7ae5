/*
 * Moves an unusable file out of the way under a timestamped name in the same folder, leaving its
 * old name free.
 */
#include "engine/FileAside.h"

#include <ctime>

namespace engine {

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& file,
                                                  std::string& error) {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".unreadable-%Y%m%dT%H%M%SZ", &parts);
  const std::string stamped = file.string() + stamp;
  // Tries the plain stamped name, then "-2", "-3" and so on. symlink_status does not follow links,
  // so a dangling link also counts as taken; rename could otherwise replace what is there.
  std::filesystem::path aside = stamped;
  // Two failures within a second keep both files.
  for (int copy = 2;
       std::filesystem::symlink_status(aside).type() != std::filesystem::file_type::not_found;
       ++copy)
    aside = stamped + "-" + std::to_string(copy);
  std::error_code renameError;
  std::filesystem::rename(file, aside, renameError);
  if (renameError) {
    error =
        "cannot rename " + file.string() + " to " + aside.string() + ": " + renameError.message();
    return std::nullopt;
  }
  return aside;
}

}  // namespace engine
