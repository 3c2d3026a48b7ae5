/*
 * Holds the table of one language and answers text lookups from it. Start-up, a loaded record and
 * a caller's choice all pass through ChangeLanguage, which finds the file, falls back to the
 * default table, swaps the table in, raises the event and stores the number as a preference. The
 * choice is therefore kept twice: ResetData reads the preference, while ApplyRecord takes the
 * language of the user-data record once that record is marked as detected.
 */
#include "localisation/LanguageManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// The number of the selected language, kept beside the record on this device.
constexpr const char* kSelectedLanguageKey = "HQYEPANVCBAS346";
// Each table's name of its own language.
constexpr const char* kLanguageNameId = "Language Name";

engine::Preferences& Preferences() { return engine::Engine::Current().platform().preferences(); }

// Gives none when the file can't be opened or read. An empty file gives an empty string, which is
// left to the parser to judge.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace

LanguageManager::LanguageManager(LanguageFiles files)
    : defaultXML(std::move(files.defaultXML)), languagesXML(std::move(files.languagesXML)) {}

void LanguageManager::OnCreate() { ResetData(); }

void LanguageManager::OnBegin() {
  if (!defaultXML) engine::LogError("Falta decir que idioma es el predeterminado.");
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: LanguageManager no puede guardar el idioma sin DataManager");
    return;
  }
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

std::string LanguageManager::GetText(std::string_view id, LanguageType type) {
  // ChangeLanguage leaves a table in place even when no file could be read, so the dereference
  // below is valid.
  if (!_language) ChangeLanguage(_selectedLanguage);
  return _language->GetTextById(id, type);
}

std::optional<std::string> LanguageManager::FindText(std::string_view id) {
  if (!_language) ChangeLanguage(_selectedLanguage);
  return _language->FindTextById(id);
}

std::string LanguageManager::ShownName(std::string_view prefix, std::string_view name) {
  // With prefix "Mode" and name "Wild" this looks for the entry "Mode Wild" and shows "Wild" if
  // there is none. FindText is used because a missing entry is normal here and should not be
  // logged.
  return FindText(std::string(prefix) + " " + std::string(name)).value_or(std::string(name));
}

std::string LanguageManager::GetText(std::string_view id, std::string_view posText,
                                     LanguageType type) {
  return GetText(id, type) + std::string(posText);
}

std::string LanguageManager::GetText(std::string_view preText, std::string_view id,
                                     std::string_view posText, LanguageType type) {
  return std::string(preText) + GetText(id, type) + std::string(posText);
}

void LanguageManager::ChangeLanguage(DeviceLanguage language) {
  // Both scripts share the one Chinese table.
  if (language == DeviceLanguage::ChineseSimplified ||
      language == DeviceLanguage::ChineseTraditional)
    language = DeviceLanguage::Chinese;
  // Taken after the Chinese scripts were merged, so the lookup, the selection and the stored
  // number all use Chinese.
  const std::string name = DeviceLanguageName(language);
  const auto file =
      std::find_if(languagesXML.begin(), languagesXML.end(),
                   [&](const LanguageFile& candidate) { return candidate.name == name; });
  std::optional<Language> table;
  if (file == languagesXML.end())
    engine::LogError("No existe el fichero para el lenguaje: " + name);
  else
    table = LoadTable(*file);
  // If Thai is asked for and has no table, the default table is loaded and English becomes both
  // the selection and the stored number, so the next start no longer asks for Thai.
  if (!table) {
    language = DeviceLanguage::English;
    // When the file that just failed is the default itself, reading it again would only fail and
    // log a second time.
    const bool defaultFailed =
        file != languagesXML.end() && defaultXML && file->path == defaultXML->path;
    if (defaultXML && !defaultFailed) table = LoadTable(*defaultXML);
  }
  // Without any readable table every lookup answers "Null" rather than reloading each time.
  _language = table ? std::move(*table) : Language{};
  // Must follow the table swap: subscribers such as LocalisedText look their texts up during the
  // event.
  SetSelectedLanguage(language);
  Preferences().SetInt(kSelectedLanguageKey, static_cast<int>(language));
}

std::vector<std::string> LanguageManager::GetLanguages() const {
  std::vector<std::string> names;
  for (const LanguageFile& file : languagesXML) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  return names;
}

// Reads and parses every table file on each call, so it is no cheap getter. A table that fails to
// load or doesn't name itself contributes its file name, which keeps the positions equal to those
// of GetLanguages.
std::vector<std::string> LanguageManager::GetLanguageNames() const {
  std::vector<std::string> names;
  for (const std::string& language : GetLanguages()) {
    const auto file =
        std::find_if(languagesXML.begin(), languagesXML.end(),
                     [&](const LanguageFile& shipped) { return shipped.name == language; });
    // The search can't miss, as the names from GetLanguages come from this same list.
    const std::optional<Language> table = LoadTable(*file);
    const std::optional<std::string> own =
        table ? table->FindTextById(kLanguageNameId) : std::nullopt;
    names.push_back(own.value_or(language));
  }
  return names;
}

void LanguageManager::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) { ApplyRecord(record); });
}

void LanguageManager::ApplyRecord(const UserData& record) {
  engine::LogInfo(DeviceLanguageName(record.language) + " " +
                  (record.languageDetected ? "True" : "False"));
  languageDetected = record.languageDetected;
  // A record that was never settled holds no real choice, so the device's language is taken
  // instead. This has to read the flag before it is set to true below.
  ChangeLanguage(languageDetected ? record.language : DeviceLanguageOfPlatform());
  isLoaded = true;
  languageDetected = true;
}

void LanguageManager::SaveData() {
  // Until a record has been applied, the language in memory may be a mere start-up guess, which
  // must not replace the stored one.
  if (!isLoaded) return;
  DataManager::SaveUserData(UserData{_selectedLanguage, languageDetected});
}

void LanguageManager::ResetData() {
  languageDetected = false;
  const std::optional<int> stored = Preferences().GetInt(kSelectedLanguageKey);
  // The stored number is cast unchecked. One outside the enum turns into a name of digits, matches
  // no file and ends in the English fallback.
  ChangeLanguage(stored ? static_cast<DeviceLanguage>(*stored) : DeviceLanguageOfPlatform());
}

void LanguageManager::SetSelectedLanguage(DeviceLanguage language) {
  _selectedLanguage = language;
  onLanguageChanged();
}

DeviceLanguage LanguageManager::DeviceLanguageOfPlatform() const {
  const std::string& reported = engine::Engine::Current().platform().device().culture.language;
  // A language the enum doesn't know becomes Unknown, which ChangeLanguage treats like any other
  // language without a table.
  return ParseDeviceLanguage(reported).value_or(DeviceLanguage::Unknown);
}

// Logs an unreadable and a malformed file itself, so callers only have to deal with getting none.
std::optional<Language> LanguageManager::LoadTable(const LanguageFile& file) const {
  const std::optional<std::string> text = ReadWholeFile(file.path);
  if (!text) {
    engine::LogError("Error: No se puede leer el fichero del lenguaje " + file.name + " (" +
                     file.path.string() + ")");
    return std::nullopt;
  }
  std::string error;
  std::optional<Language> table = Language::Parse(*text, error);
  if (!table)
    engine::LogError("Error: El fichero del lenguaje " + file.name + " está mal formado (" +
                     file.path.string() + "): " + error);
  return table;
}

}  // namespace glint
