/*
 * Keeps the captions of the options screen in step with the managers that own the settings. Start
 * subscribes to the odds and language events, then draws everything once; after that a button
 * handler asks a manager for the change, and the caption is drawn from what the manager reports.
 * The arrows and UpdateLanguageUI share currFlag: the arrows move it, and UpdateLanguageUI sets it
 * from the selected language. When the manager it needs does not exist, an update does nothing.
 */
#include "screens/OptionsPanelUI.h"

#include "backend/ServerManager.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ResourceManager.h"
#include "hunt/GameModeUI.h"
#include "hunt/ShinyManager.h"
#include "hunt/TutorialUI.h"
#include "localisation/LanguageManager.h"
#include "localisation/OptionsManager.h"
#include "localisation/Placeholders.h"

namespace glint {

namespace {
constexpr const char* kPlayerIdLabel = "Player ID: ";
constexpr const char* kPercentView = "%";
constexpr const char* kOddsView = "1/N";
constexpr const char* kSwitchOnId = "On";
constexpr const char* kSwitchOffId = "Off";
constexpr const char* kLanguagesId = "Language";
constexpr std::string_view kLanguagesPlaceholder = "*languages*";
constexpr const char* kAccountPrefix = "Account";
}  // namespace

void OptionsPanelUI::Start() {
  if (ShinyManager* hunt = ShinyManager::Instance())
    subscriptions_.push_back(
        hunt->onProbabilityChanged.Subscribe([this](int chain) { UpdateProbability(chain); }));
  // The flag, the composed texts and both switches depend on the language. The odds view and the
  // player identifier are left out because their labels are fixed strings.
  if (LanguageManager* languages = LanguageManager::Instance())
    subscriptions_.push_back(languages->onLanguageChanged.Subscribe([this] {
      UpdateLanguageUI();
      UpdateLanguageTexts();
      UpdateFXUI();
      UpdateAnalyticsUI();
    }));
  // The events report later changes, so the first drawing has to be made here.
  UpdateProbability(0);
  UpdateLanguageUI();
  UpdateLanguageTexts();
  UpdateSupportText();
  UpdateFXUI();
  UpdateAnalyticsUI();
}

// The handlers capture this, so they must be dropped before the component goes.
void OptionsPanelUI::OnDestroy() { subscriptions_.clear(); }

void OptionsPanelUI::NextLanguage() {
  ++currFlag;
  // With five flags, index 4 steps to 5 and wraps to 0. A selected language without a flag leaves
  // currFlag at 5, which steps to 6 and also starts again at 0. The cast comes before the
  // subtraction because an unsigned size of zero minus one would be a huge number.
  if (currFlag > static_cast<int>(fields_.flags.size()) - 1) currFlag = 0;
  SelectFlag();
}

void OptionsPanelUI::PreviousLanguage() {
  --currFlag;
  // From the no-flag index 5 of five flags the step lands on 4, the last flag. With no flags at
  // all this gives -1, which the empty check in SelectFlag keeps from being used as an index.
  if (currFlag < 0) currFlag = static_cast<int>(fields_.flags.size()) - 1;
  SelectFlag();
}

void OptionsPanelUI::SelectFlag() {
  if (fields_.flags.empty()) {
    engine::LogError("Error: El panel de opciones no tiene banderas");
    return;
  }
  // The picture is not touched here; UpdateLanguageUI sets it when onLanguageChanged is raised.
  if (LanguageManager* languages = LanguageManager::Instance())
    languages->ChangeLanguage(fields_.flags[static_cast<std::size_t>(currFlag)].language);
}

void OptionsPanelUI::Tutorial() {
  GameModeUI* header = GameModeUI::Instance();
  // The tutorial component is looked up on the object that holds the GameModeUI.
  TutorialUI* tutorial =
      header != nullptr ? header->gameObject().GetComponent<TutorialUI>() : nullptr;
  if (tutorial == nullptr) {
    engine::LogError("Error: No hay pantalla de caza que muestre el tutorial");
    return;
  }
  tutorial->ShowTutorial();
  // The tutorial runs on the hunt screen, under the panels; this panel makes way for it.
  if (ResourceManager* screens = ResourceManager::Instance()) screens->CloseCurrentPanel();
}

void OptionsPanelUI::ChangeFX() {
  if (OptionsManager* options = OptionsManager::Instance()) options->ChangeFX();
  // Reads the value back from the manager instead of flipping the caption, so the two cannot drift
  // apart.
  UpdateFXUI();
}

void OptionsPanelUI::ChangeAnalytics() {
  if (OptionsManager* options = OptionsManager::Instance()) options->ChangeAnalytics();
  UpdateAnalyticsUI();
}

void OptionsPanelUI::UpdateProbability(int /*chain*/) {
  const ShinyManager* hunt = ShinyManager::Instance();
  if (fields_.probabilityText == nullptr || hunt == nullptr) return;
  fields_.probabilityText->SetText(hunt->showPercentage() ? kPercentView : kOddsView);
}

void OptionsPanelUI::UpdateLanguageUI() {
  const LanguageManager* languages = LanguageManager::Instance();
  if (languages == nullptr) return;
  const DeviceLanguage selected = languages->selectedLanguage();
  // Stands for "no flag" until the search finds a match; without one, the picture shown before
  // stays.
  currFlag = static_cast<int>(fields_.flags.size());
  for (std::size_t index = 0; index < fields_.flags.size(); ++index) {
    if (fields_.flags[index].language != selected) continue;
    currFlag = static_cast<int>(index);
    if (fields_.flagImage != nullptr) fields_.flagImage->SetSprite(fields_.flags[index].sprite);
    return;
  }
}

// The texts this panel composes itself: the offered languages and the accounts' titles.
void OptionsPanelUI::UpdateBackupText() {
  LanguageManager* languages = LanguageManager::Instance();
  if (languages == nullptr || fields_.backupText == nullptr) return;
  const std::string where =
      fields_.backupServer.empty()
          ? languages->GetText("Backup Local", LanguageManager::LanguageType::UI)
          : fields_.backupServer;
  fields_.backupText->SetText(FillPlaceholders(
      languages->GetText("Backup Where", LanguageManager::LanguageType::UI), {{"*where*", where}}));
}

void OptionsPanelUI::UpdateLanguageTexts() {
  LanguageManager* languages = LanguageManager::Instance();
  if (languages == nullptr) return;
  for (const auto& [caption, title] : fields_.accountCaptions)
    caption->SetText(languages->ShownName(kAccountPrefix, title));
  // Comes before the check below, so the backup line is drawn even when there is no languages
  // text.
  UpdateBackupText();
  if (fields_.languagesText == nullptr) return;
  std::string names;
  for (const std::string& name : languages->GetLanguageNames())
    names += (names.empty() ? "" : ", ") + name;
  std::string text = languages->GetText(kLanguagesId, LanguageManager::LanguageType::UI);
  // Fills the first placeholder; a translation without one is shown as it stands.
  if (const std::size_t at = text.find(kLanguagesPlaceholder); at != std::string::npos)
    text.replace(at, kLanguagesPlaceholder.size(), names);
  fields_.languagesText->SetText(text);
}

void OptionsPanelUI::UpdateSupportText() {
  if (fields_.supportIDText != nullptr)
    fields_.supportIDText->SetText(kPlayerIdLabel + ServerManager::playerId());
}

void OptionsPanelUI::UpdateFXUI() {
  if (const OptionsManager* options = OptionsManager::Instance())
    ShowSwitch(fields_.fxText, options->fxValue());
}

void OptionsPanelUI::UpdateAnalyticsUI() {
  if (const OptionsManager* options = OptionsManager::Instance())
    ShowSwitch(fields_.analyticsText, options->analyticsValue());
}

void OptionsPanelUI::ShowSwitch(engine::ui::Text* text, bool on) {
  LanguageManager* languages = LanguageManager::Instance();
  if (text == nullptr || languages == nullptr) return;
  text->SetText(
      languages->GetText(on ? kSwitchOnId : kSwitchOffId, LanguageManager::LanguageType::UI));
}

}  // namespace glint
