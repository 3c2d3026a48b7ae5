/*
 * Makes a uniquely named folder, deletes it on destruction, and writes and reads whole files in it
 * without translating bytes.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace glint::test {

TempFolder::TempFolder() {
  // Unique across the test programs that ctest runs side by side.
  std::string pattern = (std::filesystem::temp_directory_path() / "glint-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code the removal does not throw on a file system error, which in a destructor
  // would end the program.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::optional<std::string> TempFolder::ReadFile(std::string_view name) const {
  if (!std::filesystem::is_regular_file(path_ / name)) return std::nullopt;
  std::ifstream in(path_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace glint::test
