#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "localisation/LanguageFile.h"

namespace glint {

// The language manager's configuration: the fallback table and every table the app ships.
struct LanguageFiles {
  std::optional<LanguageFile> defaultXML;
  std::vector<LanguageFile> languagesXML;

  // Every "<member name>.xml" in the folder, with "English.xml" as the default. A file named
  // after no DeviceLanguage member is logged and left out, so a table is only ever reached
  // through a known language.
  static LanguageFiles FromFolder(const std::filesystem::path& folder);
};

}  // namespace glint
