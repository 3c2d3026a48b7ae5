#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "frame/SingletonAsset.h"
#include "localisation/DeviceLanguage.h"
#include "localisation/Language.h"
#include "localisation/LanguageFile.h"
#include "localisation/LanguageFiles.h"

namespace glint {

// Holds the table of the selected language, answers lookups by identifier, switches tables
// and remembers the choice; on the first run it takes the device's language.
class LanguageManager : public SingletonAsset<LanguageManager> {
 public:
  using LanguageType = Language::LanguageType;

  // The persisted record.
  struct UserData {
    DeviceLanguage language = DeviceLanguage::English;
    bool languageDetected = false;
  };

  explicit LanguageManager(LanguageFiles files);

  void OnCreate() override;
  void OnBegin() override;

  DeviceLanguage selectedLanguage() const { return _selectedLanguage; }

  std::string GetText(std::string_view id, LanguageType type);
  std::string GetText(std::string_view id, std::string_view posText, LanguageType type);
  std::string GetText(std::string_view preText, std::string_view id, std::string_view posText,
                      LanguageType type);

  // Loads the language's table (or the default one), selects it and stores its number.
  void ChangeLanguage(DeviceLanguage language);
  // The names of every shipped table, sorted.
  std::vector<std::string> GetLanguages() const;

  // Applies a persisted record; none leaves the manager not loaded, so nothing is saved.
  void ApplyUserData(const std::optional<UserData>& record);
  // The record to save; none while no record was applied in this run.
  std::optional<UserData> BuildUserData() const;
  void ResetData();

  // Raised on every selection of a language, also of the one already selected.
  engine::Event<> onLanguageChanged;

 private:
  void SetSelectedLanguage(DeviceLanguage language);
  DeviceLanguage DeviceLanguageOfPlatform() const;
  std::optional<Language> LoadTable(const LanguageFile& file) const;

  std::optional<Language> _language;
  std::optional<LanguageFile> defaultXML;
  std::vector<LanguageFile> languagesXML;
  DeviceLanguage _selectedLanguage = DeviceLanguage::English;
  bool languageDetected = false;
};

}  // namespace glint
