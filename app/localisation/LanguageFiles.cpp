/*
 * Builds the language configuration from the files directly inside one folder. Files are filtered
 * by extension and by name, sorted, and the English one is then copied out as the default while
 * also staying in the list.
 */
#include "localisation/LanguageFiles.h"

#include <algorithm>
#include <system_error>

#include "engine/Log.h"
#include "localisation/DeviceLanguage.h"

namespace glint {

namespace {
constexpr const char* kTableExtension = ".xml";
}  // namespace

LanguageFiles LanguageFiles::FromFolder(const std::filesystem::path& folder) {
  LanguageFiles files;
  std::error_code error;
  // Kept apart from `error`, so a file whose type can't be read is skipped without ending the
  // scan.
  std::error_code entryError;
  // A folder that can't be opened or read further ends the loop; the tables found so far are kept.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (!it->is_regular_file(entryError) || path.extension() != kTableExtension) continue;
    const std::string name = path.stem().string();
    if (!ParseDeviceLanguage(name)) {
      engine::LogWarning("Fichero de idioma ignorado, su nombre no es un idioma: " +
                         path.filename().string());
      continue;
    }
    files.languagesXML.push_back({name, path});
  }
  if (error)
    engine::LogError("Error: No se puede leer la carpeta de idiomas (" + folder.string() +
                     "): " + error.message());
  // Directory order is arbitrary; a fixed order keeps every run alike.
  std::sort(files.languagesXML.begin(), files.languagesXML.end(),
            [](const LanguageFile& a, const LanguageFile& b) { return a.name < b.name; });
  const auto english = std::find_if(
      files.languagesXML.begin(), files.languagesXML.end(), [](const LanguageFile& file) {
        return file.name == DeviceLanguageName(DeviceLanguage::English);
      });
  // Without an English table the default stays empty, and the user of this configuration has to
  // cope with that.
  if (english != files.languagesXML.end()) files.defaultXML = *english;
  return files;
}

}  // namespace glint
