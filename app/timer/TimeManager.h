#pragma once

#include <functional>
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
// stops only when the hunt is saved as a chain. It also paces interstitials: once enough app
// use has passed, background time included, the next count change brings one up.
class TimeManager : public SingletonAsset<TimeManager> {
 public:
  struct UserData {
    static constexpr std::string_view key = "TimeManager+UserData";
    // The hunt duration in seconds.
    int t = 0;

    static constexpr auto Fields() { return std::tuple{engine::Field("t", &UserData::t)}; }
  };

  // Interstitial pacing, in seconds of app use.
  struct AdPacing {
    float maxAdTime = 300.0f;
    float waitAdTime = 30.0f;
  };

  TimeManager() = default;
  explicit TimeManager(AdPacing pacing)
      : maxAdTime(pacing.maxAdTime), waitAdTime(pacing.waitAdTime) {}

  void OnBegin() override;
  void OnPause(bool pauseStatus) override;

  // What brings up an interstitial when one is due; given by the app, which owns the ads.
  void PaceInterstitials(std::function<void()> showInterstitial);
  // Starts the interstitial pacing loop.
  void UpdateAdTimer();
  // Adds the whole seconds since the instant to the pacing clock, while it runs.
  void AddAdsTimer(engine::LocalTime since);
  // Notes a count change while an interstitial is due.
  void ActionDone(int chain);

  // Starts the seconds counter afresh; the duration is kept.
  void StartTimer();
  // Back to a duration of 0 with the counter stopped.
  void ResetTimer();
  // Starts the counter on the first count above 0 while it is stopped.
  void CheckChain(int chain);
  // Adds the whole seconds since the instant, while the counter runs and the clock went forward.
  void AddTimeTimer(engine::LocalTime since);

  // Takes the duration of a hunt carried over from elsewhere; the counter runs from its next
  // count, as for any hunt.
  void ContinueFrom(int seconds) { timePassed_ = seconds; }

  void SaveData();
  void LoadData();
  // The duration back to 0; a running counter keeps running.
  void ResetData();

  int timePassed() const { return timePassed_; }
  bool isCounting() const;

  // Told the duration whenever it changes: each second while the counter runs, and on a load,
  // a reset or time added from the background. Nothing is told while the counter is stopped.
  engine::Event<int> onTimePassedChanged;
  float currAdTime() const { return currAdTime_; }
  bool adReady() const { return adReady_; }

 private:
  engine::Routine TimeCounter();
  void StopCounter();
  void SetTimePassed(int seconds);
  engine::Routine AdsTimer();

  int timePassed_ = 0;
  // When the app last went to the background; unset before the first pause.
  std::optional<engine::LocalTime> pausedTime;
  engine::RoutineHandle co_time;
  engine::RoutineHandle co_ads;
  float maxAdTime = AdPacing{}.maxAdTime;
  float waitAdTime = AdPacing{}.waitAdTime;
  float currAdTime_ = 0.0f;
  bool adReady_ = false;
  bool actionDone = false;
  std::function<void()> showInterstitial_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
