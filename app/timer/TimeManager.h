#pragma once

#include <optional>
#include <string_view>
#include <tuple>

#include "engine/Event.h"
#include "engine/LocalTime.h"
#include "engine/Record.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "frame/SingletonAsset.h"

namespace glint {

// Measures how long the current hunt has lasted, in whole seconds of app use, and keeps the
// duration across pauses and restarts. The clock starts with the first counted encounter and
// stops only when the hunt is saved as a chain.
class TimeManager : public SingletonAsset<TimeManager> {
 public:
  struct UserData {
    static constexpr std::string_view key = "TimeManager+UserData";
    // The hunt duration in seconds.
    int t = 0;

    static constexpr auto Fields() { return std::tuple{engine::Field("t", &UserData::t)}; }
  };

  void OnBegin() override;
  void OnPause(bool pauseStatus) override;

  // Starts the seconds counter afresh; the duration is kept.
  void StartTimer();
  // Back to a duration of 0 with the counter stopped.
  void ResetTimer();
  // Starts the counter on the first count above 0 while it is stopped.
  void CheckChain(int chain);
  // Adds the whole seconds since the instant, while the counter runs and the clock went forward.
  void AddTimeTimer(engine::LocalTime since);

  void SaveData();
  void LoadData();
  // The duration back to 0; a running counter keeps running.
  void ResetData();

  int timePassed() const { return timePassed_; }
  bool isCounting() const;

 private:
  engine::Routine TimeCounter();
  void StopCounter();

  int timePassed_ = 0;
  // When the app last went to the background; unset before the first pause.
  std::optional<engine::LocalTime> pausedTime;
  engine::RoutineHandle co_time;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
