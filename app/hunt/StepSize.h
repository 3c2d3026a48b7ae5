#pragma once

#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/Record.h"
#include "frame/SingletonAsset.h"

namespace glint {

class ShinyManager;

// How much one tap or key adds to the counter or takes from it, for hunts that meet several
// creatures at once. Every step goes through the hunt state's own operations.
class StepSize : public SingletonAsset<StepSize> {
 public:
  struct UserData {
    static constexpr std::string_view key = "StepSize+UserData";
    int step = 1;

    static constexpr auto Fields() { return std::tuple{engine::Field("step", &UserData::step)}; }
  };

  explicit StepSize(ShinyManager& hunt) : hunt_(hunt) {}

  void OnBegin() override;
  void LoadData();
  void SaveData();

  int value() const { return step_; }
  // A whole number from 1 to the counter's top; other text leaves the step as it is.
  void ChangeValue(std::string_view valueText);
  // The next of the usual steps 1, 2, 3, 5 and 10, from any step.
  void ChangeNextValue();

  void IncreaseChain();
  void DecreaseChain();

  engine::Event<int> onStepChanged;

 private:
  void Set(int step);
  void Move(int direction);

  ShinyManager& hunt_;
  int step_ = 1;
  engine::Subscriptions persistence_;
};

}  // namespace glint
