/*
 * Chooses the content folder by trying the installed layout first, accepted only if it holds
 * games.json, and otherwise the path compiled in as GLINT_CONTENT_DIR.
 */
#include "content/ContentFolder.h"

#include <system_error>

namespace glint {
namespace {

std::filesystem::path InstalledContentFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Drops the program's name and its folder: /usr/bin/glint gives /usr/share/glint/content.
  return program.parent_path().parent_path() / "share" / "glint" / "content";
}

}  // namespace

std::filesystem::path ContentFolder() {
  // Computed once: the answer cannot change while the program runs.
  static const std::filesystem::path folder = [] {
    const std::filesystem::path installed = InstalledContentFolder();
    std::error_code error;
    if (!installed.empty() && std::filesystem::is_regular_file(installed / "games.json", error))
      return installed;
    return std::filesystem::path(GLINT_CONTENT_DIR);
  }();
  return folder;
}

}  // namespace glint
