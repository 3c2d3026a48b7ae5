#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace glint::test {

// A fresh folder of its own under the system's temporary folder, removed with its content.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;
  // The bytes of a regular file; nothing for a missing file or a folder.
  std::optional<std::string> ReadFile(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace glint::test
