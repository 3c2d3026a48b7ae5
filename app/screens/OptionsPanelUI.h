#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "localisation/DeviceLanguage.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace glint {

// The options screen: the current language as a flag with arrows through the offered
// languages, the sound-effects and analytics switches, how odds are shown, the player identifier
// for support requests, and a way to see the tutorial again.
class OptionsPanelUI : public engine::Component {
 public:
  struct FlagInfo {
    std::string sprite;
    DeviceLanguage language = DeviceLanguage::English;
  };

  struct Fields {
    // Shows "%" or "1/N".
    engine::ui::Text* probabilityText = nullptr;
    // The languages offered, in the order the arrows step through them; at least one.
    std::vector<FlagInfo> flags;
    engine::ui::Image* flagImage = nullptr;
    engine::ui::Text* supportIDText = nullptr;
    // Shows whether the sound effects are on.
    engine::ui::Text* fxText = nullptr;
    // Shows whether analytics events are reported.
    engine::ui::Text* analyticsText = nullptr;
    // Names every offered language in its own words.
    engine::ui::Text* languagesText = nullptr;
    // Says where the backup lives: on this device only, or the server's address.
    engine::ui::Text* backupText = nullptr;
    std::string backupServer = {};
    // The maker's accounts, each caption with the account's stored title.
    std::vector<std::pair<engine::ui::Text*, std::string>> accountCaptions = {};
  };

  explicit OptionsPanelUI(Fields fields) : fields_(std::move(fields)) {}

  void Start() override;
  void OnDestroy() override;

  void NextLanguage();
  void PreviousLanguage();
  // Shows the hunt screen's tutorial again, in place of this panel.
  void Tutorial();
  // Switches the sound effects and shows the new state.
  void ChangeFX();
  // Switches the reporting of analytics events and shows the new state.
  void ChangeAnalytics();

  void UpdateProbability(int chain = 0);
  void UpdateLanguageUI();
  void UpdateSupportText();
  void UpdateFXUI();
  void UpdateAnalyticsUI();
  void UpdateBackupText();

  // Shows a switch's state as "On" or "Off" in the current language.
  static void ShowSwitch(engine::ui::Text* text, bool on);

 private:
  void SelectFlag();
  void UpdateLanguageTexts();

  Fields fields_;
  // The flag shown; the number of flags when the selected language has none.
  int currFlag = 0;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
