#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"

namespace glint {

// The count keys also work while another window, such as the game's, has the focus. They are
// caught only while this window does not have the focus, so a key is never counted twice, and
// never while one of its text fields has the focus. Off unless switched on; a record of its own.
class GlobalKeys : public SingletonAsset<GlobalKeys> {
 public:
  struct UserData {
    static constexpr std::string_view key = "GlobalKeys+UserData";
    bool enabled = false;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("enabled", &UserData::enabled)};
    }
  };

  void OnBegin() override;
  void OnFocus(bool focusStatus) override;
  void OnFrame() override;

  bool enabled() const { return enabled_; }
  // Why this session cannot catch keys for other windows; empty when it can or was not asked.
  const std::string& unavailable() const { return unavailable_; }
  // Switches on, once the platform shows it can catch the keys, or off.
  void ChangeGlobalKeys();

  void LoadData();
  void SaveData();

  engine::Event<> onGlobalKeysChanged;

 private:
  // The plain count keys of keys.txt; keys with modifiers are left to this window.
  static std::vector<std::string> CountKeys();
  bool WantsKeys() const;

  bool enabled_ = false;
  bool focused_ = true;
  bool catching_ = false;
  std::string unavailable_;
  engine::Subscriptions persistence_;
};

}  // namespace glint
