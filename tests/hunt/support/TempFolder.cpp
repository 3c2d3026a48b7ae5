/*
 * Gives each object its own empty folder under the system's temporary directory and deletes it
 * with the object. The process id and a running counter keep the paths apart.
 */
#include "TempFolder.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace glint::test {

namespace {
int folderCount = 0;
}  // namespace

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("glint-hunt-" + std::to_string(getpid()) + "-" + std::to_string(++folderCount))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The overload with an error code does not throw, so a failed removal cannot escape the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view text) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

}  // namespace glint::test
