#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "nrbf/Graph.h"

namespace glint {

// One save file of the earlier versions: the data folder, "/SaveData/", the name and ".dat".
class LegacySaveFile {
 public:
  // No save is bigger than a few kilobytes; a bigger file is refused before it is read.
  static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{16} << 20;

  // Without a data folder there is no file: the path is then never looked at.
  LegacySaveFile(std::string_view dataFolder, std::string_view name);

  // The name it was made with, without folder or extension.
  const std::string& name() const { return name_; }
  const std::filesystem::path& path() const { return path_; }
  bool Exists() const;
  // The decoded stream. Throws LegacyReadError when the file cannot be read, is too big or does
  // not hold a valid stream.
  nrbf::Document Read() const;
  // Removes the file; false, with an error line in the log, when it cannot be removed.
  bool Delete() const;

 private:
  std::string name_;
  std::filesystem::path path_;
};

}  // namespace glint
