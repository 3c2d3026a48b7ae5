#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine::ui {

struct SpriteInfo {
  std::filesystem::path file;
  int width = 0;
  int height = 0;
};

// The pictures the app ships, by name (the file name without ".png"), with their sizes in
// canvas pixels read from the files' headers, so layouts can size images without decoding
// them. A file named "NAME@2x.png" is the picture NAME drawn at twice its size.
class SpriteCatalog {
 public:
  // Adds every PNG file of the folder; unreadable files are logged and left out.
  void AddFolder(const std::filesystem::path& folder);
  void Add(std::string name, SpriteInfo info) { sprites_[std::move(name)] = std::move(info); }
  const SpriteInfo* Find(std::string_view name) const;

 private:
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
};

}  // namespace engine::ui
