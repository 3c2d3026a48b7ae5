#pragma once

#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"

namespace glint {

class ShinyManager;

// The switch that lets the counter and PP go past 9,999, up to 999,999,999. Off, the counters
// stop at 9,999 as they always have.
class CounterLimit : public SingletonAsset<CounterLimit> {
 public:
  struct UserData {
    static constexpr std::string_view key = "CounterLimit+UserData";
    bool countPastLimit = false;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("countPastLimit", &UserData::countPastLimit)};
    }
  };

  explicit CounterLimit(ShinyManager& hunt) : hunt_(hunt) {}

  void OnBegin() override;
  void LoadData();
  void SaveData();

  bool countPastLimit() const { return countPastLimit_; }
  void ChangeCountPastLimit();

  engine::Event<bool> onCountPastLimitChanged;

 private:
  void Set(bool countPastLimit);

  ShinyManager& hunt_;
  bool countPastLimit_ = false;
  engine::Subscriptions persistence_;
};

}  // namespace glint
