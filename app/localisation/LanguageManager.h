#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Event.h"
#include "engine/Record.h"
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
    static constexpr std::string_view key = "LanguageManager+UserData";
    DeviceLanguage language = DeviceLanguage::English;
    // The language has been settled once; from then on it wins over the device's.
    bool languageDetected = false;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("language", &UserData::language),
                        engine::Field("languageDetected", &UserData::languageDetected)};
    }
  };

  explicit LanguageManager(LanguageFiles files);

  void OnCreate() override;
  void OnBegin() override;

  DeviceLanguage selectedLanguage() const { return _selectedLanguage; }

  std::string GetText(std::string_view id, LanguageType type);
  std::string GetText(std::string_view id, std::string_view posText, LanguageType type);
  std::string GetText(std::string_view preText, std::string_view id, std::string_view posText,
                      LanguageType type);

  // The selected table's text, or none when it has no entry of this identifier.
  std::optional<std::string> FindText(std::string_view id);
  // What a text from outside the tables (a method's or an account's stored name) is shown as:
  // the entry "PREFIX NAME" of the selected table, else the name itself.
  std::string ShownName(std::string_view prefix, std::string_view name);
  // Each shipped table's own name of its language, in the order of GetLanguages().
  std::vector<std::string> GetLanguageNames() const;

  // Loads the language's table (or the default one), selects it and stores its number.
  void ChangeLanguage(DeviceLanguage language);
  // The names of every shipped table, sorted.
  std::vector<std::string> GetLanguages() const;

  // The load and save handlers of the user-data store. Nothing is saved before a record was
  // applied in this run.
  void LoadData();
  void SaveData();
  void ResetData();

  // Raised on every selection of a language, also of the one already selected.
  engine::Event<> onLanguageChanged;

 private:
  void ApplyRecord(const UserData& record);
  void SetSelectedLanguage(DeviceLanguage language);
  DeviceLanguage DeviceLanguageOfPlatform() const;
  std::optional<Language> LoadTable(const LanguageFile& file) const;

  std::optional<Language> _language;
  std::optional<LanguageFile> defaultXML;
  std::vector<LanguageFile> languagesXML;
  DeviceLanguage _selectedLanguage = DeviceLanguage::English;
  bool languageDetected = false;
  engine::Subscriptions persistence_;
};

}  // namespace glint
