/*
 * Keeps the size of one counter step and applies it to the hunt. Every new step, whether loaded,
 * typed or cycled, is stored through Set, which announces it. Taps go through Move, which leaves
 * the method's rule and the clamp to ShinyManager.
 */
#include "hunt/StepSize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Saturate.h"
#include "hunt/IntegerText.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
// Must stay in ascending order, because ChangeNextValue searches it with upper_bound.
constexpr std::array kUsualSteps{1, 2, 3, 5, 10};

bool IsStep(int step) { return step >= 1 && step <= ShinyManager::kCounterMax; }
}  // namespace

void StepSize::OnBegin() {
  DataManager* data = DataManager::Instance();
  persistence_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  persistence_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
}

// Loading announces the step even when it falls back to 1, so a field that is already subscribed
// shows the value in use.
void StepSize::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    if (IsStep(record.step)) {
      Set(record.step);
      return;
    }
    engine::LogWarning("El paso guardado no es válido: " + std::to_string(record.step) +
                       "; se cuenta de uno en uno");
    Set(1);
  });
}

void StepSize::SaveData() { DataManager::SaveUserData(UserData{.step = step_}); }

void StepSize::Set(int step) {
  step_ = step;
  onStepChanged(step_);
}

void StepSize::ChangeValue(std::string_view valueText) {
  const std::optional<int> step = ParseInt32(valueText);
  if (!step || !IsStep(*step)) {
    engine::LogError("El paso introducido no es un número entero de 1 a " +
                     std::to_string(ShinyManager::kCounterMax) + ": \"" + std::string(valueText) +
                     "\"");
    // The field shows the step that is still in use.
    onStepChanged(step_);
    return;
  }
  Set(*step);
}

// Picks the first usual step above the current one: 4 leads to 5, 7 to 10, and 10 or more back to
// 1.
void StepSize::ChangeNextValue() {
  const auto next = std::upper_bound(kUsualSteps.begin(), kUsualSteps.end(), step_);
  Set(next == kUsualSteps.end() ? kUsualSteps.front() : *next);
}

void StepSize::Move(int direction) {
  // One step is the plain tap, so methods with a rule for it see exactly that.
  if (step_ == 1) {
    if (direction > 0)
      hunt_.IncreaseChain();
    else
      hunt_.DecreaseChain();
    return;
  }
  // The sum is formed in 64 bits and saturated, so the text always fits a 32-bit integer. With
  // step 5 at 9998 the target is 10003, which the hunt clamps to 9999 unless the method's rule
  // changes it first.
  const std::int64_t target = std::int64_t{hunt_.chain()} + std::int64_t{direction} * step_;
  hunt_.ChangeChainValue(std::to_string(engine::SaturateToInt(target)));
}

void StepSize::IncreaseChain() { Move(1); }

void StepSize::DecreaseChain() { Move(-1); }

}  // namespace glint
