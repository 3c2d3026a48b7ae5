#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// A folder of content downloads, one subfolder per title: DIR/<title>/<key>.
class ContentFolder {
 public:
  explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}

  // True when the title holds a regular file at the key (a key as the service checked it).
  bool Holds(std::string_view titleId, std::string_view key) const;
  // The bytes of the file at a URL path `<title>/<escaped key>`; empty when the path is
  // malformed, leaves the folder or names no regular file.
  std::optional<std::string> Read(std::string_view urlPath) const;

 private:
  std::optional<std::filesystem::path> Inside(std::string_view relative) const;

  std::filesystem::path root_;
};

}  // namespace server
