#pragma once

#include <filesystem>

#include "frame/SingletonAsset.h"
#include "hunt/KeyMap.h"

namespace glint {

// The key map of the desktop's keyboard, kept in "keys.txt" in the data folder for the user to
// change. A data folder without one gets the documented default; the file is read again
// whenever the window gets the focus back, so an edit counts without a restart.
class DesktopKeys : public SingletonAsset<DesktopKeys> {
 public:
  static constexpr const char* kFileName = "keys.txt";

  // No folder: the default keys, and no file.
  explicit DesktopKeys(const std::filesystem::path& dataFolder);

  void OnBegin() override { Load(); }
  void OnFocus(bool focusStatus) override;

  const KeyMap& map() const { return map_; }
  // Empty when there is no data folder.
  const std::filesystem::path& file() const { return file_; }

 private:
  void Load();

  std::filesystem::path file_;
  KeyMap map_ = KeyMap::Defaults();
};

}  // namespace glint
