#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glint::test {

// A fresh folder of its own under the system's temporary folder, removed with everything in it
// at the end.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes to the named file in the folder and returns its path.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  // The bytes of a regular file; nothing for a missing file or a folder.
  std::optional<std::string> ReadFile(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace glint::test
