#include "timer/TimeManager.h"

#include <chrono>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/Saturate.h"
#include "frame/RoutinesSingleton.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"

namespace glint {

namespace {
constexpr float kCounterStep = 1.0f;
}  // namespace

void TimeManager::OnBegin() {
  DataManager* data = DataManager::Instance();
  subscriptions_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
  subscriptions_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  subscriptions_.push_back(
      ShinyManager::Instance()->onChainChanged.Subscribe([this](int chain) { CheckChain(chain); }));
  // The interstitial pacing subscribes right after CheckChain and sets itself up here.
  timePassed_ = 0;
}

void TimeManager::OnPause(bool pauseStatus) {
  engine::Platform& platform = engine::Engine::Current().platform();
  if (pauseStatus) {
    pausedTime = platform.LocalNow();
    return;
  }
  // A resume without an earlier pause has no interval to add.
  if (pausedTime) AddTimeTimer(*pausedTime);
}

bool TimeManager::isCounting() const {
  return co_time && engine::Engine::Current().routines().IsRunning(co_time);
}

void TimeManager::StartTimer() {
  StopCounter();
  co_time = RoutinesSingleton::Instance()->RunRoutine([this] { return TimeCounter(); });
}

void TimeManager::ResetTimer() {
  timePassed_ = 0;
  StopCounter();
}

void TimeManager::StopCounter() {
  if (co_time) RoutinesSingleton::Instance()->StopRoutine(co_time);
  co_time = {};
}

void TimeManager::CheckChain(int chain) {
  if (chain > 0 && !isCounting()) StartTimer();
}

void TimeManager::AddTimeTimer(engine::LocalTime since) {
  const engine::LocalTime now = engine::Engine::Current().platform().LocalNow();
  if (!isCounting() || now <= since) return;
  // Whole seconds, cut towards zero; a clock thrown decades ahead stops at the largest duration.
  const std::int64_t seconds =
      std::chrono::duration_cast<std::chrono::seconds>(now - since).count();
  timePassed_ = engine::SaturateToInt(std::int64_t{timePassed_} + seconds);
}

engine::Routine TimeManager::TimeCounter() {
  while (true) {
    co_await engine::WaitSeconds(kCounterStep);
    // A duration at the limit, stored or reached after a clock jump, stays there.
    timePassed_ = engine::SaturateToInt(std::int64_t{timePassed_} + 1);
  }
}

void TimeManager::SaveData() { DataManager::SaveUserData(UserData{.t = timePassed_}); }

void TimeManager::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    timePassed_ = record.t;
    if (record.t > 0) StartTimer();
  });
}

void TimeManager::ResetData() { timePassed_ = 0; }

}  // namespace glint
