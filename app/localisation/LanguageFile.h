#pragma once

#include <filesystem>
#include <string>

namespace glint {

// A language table that ships with the app: its name, which is a DeviceLanguage member name,
// and the file that holds it.
struct LanguageFile {
  std::string name;
  std::filesystem::path path;
};

}  // namespace glint
