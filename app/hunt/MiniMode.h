#pragma once

#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"

namespace glint {

// The small counter: the window shrinks to the count, the odds, + and − and a way back, and
// stays over other windows, such as the game's. Kept across restarts as a record of its own.
class MiniMode : public SingletonAsset<MiniMode> {
 public:
  struct UserData {
    static constexpr std::string_view key = "MiniMode+UserData";
    bool mini = false;

    static constexpr auto Fields() { return std::tuple{engine::Field("mini", &UserData::mini)}; }
  };

  // `startMini`: the launch asked for the small counter, whatever was kept.
  explicit MiniMode(bool startMini = false) : startMini_(startMini) {}

  void OnBegin() override;
  // Once the hunt screen first shows, the kept shape is taken.
  void OnFrame() override;

  bool mini() const { return mini_; }
  // Switches between the small counter and the hunt screen.
  void ChangeMiniMode();

  void LoadData();
  void SaveData();

 private:
  void Apply();

  bool startMini_;
  bool mini_ = false;
  bool applied_ = false;
  engine::Subscriptions persistence_;
};

}  // namespace glint
