#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"
#include "localisation/DeviceLanguage.h"

namespace glint {

// The user's options that are not texts: the sound-effects and analytics switches, the ways to
// change the language, and opening outside web pages with a notice for analytics.
class OptionsManager : public SingletonAsset<OptionsManager> {
 public:
  // The persisted record.
  struct UserData {
    static constexpr std::string_view key = "OptionsManager+UserData";
    bool fxValue = true;
    bool analyticsValue = true;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("fxValue", &UserData::fxValue),
                        engine::Field("analyticsValue", &UserData::analyticsValue)};
    }
  };

  void OnCreate() override;
  void OnBegin() override;

  // Sound effects are on.
  bool fxValue() const { return fxValue_; }
  // Turns the sound effects off or back on, at once.
  void ChangeFX();

  // Analytics events are reported.
  bool analyticsValue() const { return analyticsValue_; }
  void ChangeAnalytics() { analyticsValue_ = !analyticsValue_; }

  // The language at this position of the sorted shipped tables.
  void ChangeLanguage(int index);
  void ChangeLanguage(DeviceLanguage language);

  // Opens the address in the browser, then announces it by its site's bare name. An empty
  // address, one this build does not have, is announced on onTellUser instead.
  void OpenURL(std::string_view url);

  // The load and save handlers of the user-data store. Nothing is saved before a record was
  // applied in this run.
  void LoadData();
  void SaveData();
  void ResetData();

  // With the opened address less every "https://www." and ".com".
  engine::Event<const std::string&> onUrlOpened;
  // With the language-table id of the message that says an address is missing.
  engine::Event<const std::string&> onTellUser;

 private:
  bool fxValue_ = true;
  bool analyticsValue_ = true;
  engine::Subscriptions persistence_;
};

}  // namespace glint
