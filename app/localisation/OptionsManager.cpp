/*
 * Keeps the sound-effects and analytics switches, passes language changes on to LanguageManager
 * and opens web addresses through the platform. The switches start from ResetData in OnCreate;
 * OnBegin then hooks LoadData and SaveData to the data manager's events, so a stored record
 * replaces those defaults when it arrives. Missing managers and bad language positions are logged
 * and the call ends there, without an exception.
 */
#include "localisation/OptionsManager.h"

#include <optional>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "localisation/LanguageManager.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// Removes every occurrence of `piece` from `text`.
void EraseAll(std::string& text, std::string_view piece) {
  // The search resumes at the same position because erasing moves the rest of the text there, so
  // adjacent occurrences are found too. The piece must not be empty: it would match forever
  // without shortening the text.
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
}
}  // namespace

void OptionsManager::OnCreate() { ResetData(); }

void OptionsManager::OnBegin() {
  DataManager* data = DataManager::Instance();
  if (data == nullptr) {
    engine::LogError("Error: OptionsManager no puede guardar las opciones sin DataManager");
    return;
  }
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

void OptionsManager::ChangeFX() {
  fxValue_ = !fxValue_;
  if (AudioManager* audio = AudioManager::Instance())
    audio->SetVolumeEffects(fxValue_);
  else
    engine::LogError("Error: No se pueden silenciar los efectos sin AudioManager");
}

void OptionsManager::ChangeLanguage(int index) {
  LanguageManager* languages = LanguageManager::Instance();
  if (languages == nullptr) {
    engine::LogError("Error: No se puede cambiar el idioma sin LanguageManager");
    return;
  }
  const std::vector<std::string> names = languages->GetLanguages();
  // With three tables, positions 0 to 2 pass, while -1 and 3 are logged and leave the language as
  // it is.
  if (index < 0 || static_cast<std::size_t>(index) >= names.size()) {
    engine::LogError("Error: No existe el idioma en la posicion " + std::to_string(index));
    return;
  }
  const std::optional<DeviceLanguage> language = ParseDeviceLanguage(names[index]);
  if (!language) {
    engine::LogError("Error: El fichero de idioma " + names[index] + " no nombra ningun idioma");
    return;
  }
  ChangeLanguage(*language);
}

void OptionsManager::ChangeLanguage(DeviceLanguage language) {
  if (LanguageManager* languages = LanguageManager::Instance())
    languages->ChangeLanguage(language);
  else
    engine::LogError("Error: No se puede cambiar el idioma sin LanguageManager");
}

void OptionsManager::OpenURL(std::string_view url) {
  if (url.empty()) {
    onTellUser("No Address");
    return;
  }
  engine::Engine::Current().platform().OpenUrl(url);
  // Without a listener the site's name is not worked out at all; the address has already been
  // opened.
  if (!onUrlOpened.HasSubscribers()) return;
  std::string site(url);
  EraseAll(site, "https://www.");
  EraseAll(site, ".com");
  onUrlOpened(site);
}

void OptionsManager::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    // Set inside the callback, so SaveData stays idle until a record has really been applied.
    isLoaded = true;
    fxValue_ = record.fxValue;
    analyticsValue_ = record.analyticsValue;
  });
}

void OptionsManager::SaveData() {
  if (!isLoaded) return;
  DataManager::SaveUserData(UserData{.fxValue = fxValue_, .analyticsValue = analyticsValue_});
}

void OptionsManager::ResetData() {
  fxValue_ = true;
  analyticsValue_ = true;
}

}  // namespace glint
