#pragma once

#include <cstdint>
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
// stops only when the hunt is saved as a chain. The duration is read off the frame clock; the
// seconds are ticked only for those who watch them. It also paces interstitials: once enough app
// use has passed, background time included, the next count change brings one up.
class TimeManager : public SingletonAsset<TimeManager> {
 public:
  struct UserData {
    static constexpr std::string_view key = "TimeManager+UserData";
    // The hunt duration in seconds.
    int t = 0;
    // The user paused the hunt's clock; written only while it is.
    bool paused = false;

    static constexpr auto Fields() {
      return std::tuple{engine::Field("t", &UserData::t),
                        engine::OptionalField("paused", &UserData::paused)};
    }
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
  // Starts the counter on the first count above 0 while it is stopped; a count while the user
  // paused the clock starts it again.
  void CheckChain(int chain);
  // Stops the hunt's clock, or starts it again; a paused clock stays paused across restarts.
  void PauseTimer();
  bool isPaused() const { return paused_; }
  // Sets the duration from a typed "HH:MM:SS"; other text leaves it as it is.
  void EditTime(std::string_view typed);
  // Adds the whole seconds since the instant, while the counter runs and the clock went forward.
  void AddTimeTimer(engine::LocalTime since);

  // Takes the duration of a hunt carried over from elsewhere; the counter runs from its next
  // count, as for any hunt.
  void ContinueFrom(int seconds) { SetTimePassed(seconds); }
  // Takes the clock of a hunt that runs again: its duration and pause, running when the hunt
  // had started and was not paused.
  void TakeOver(int seconds, bool paused, int chain);

  void SaveData();
  void LoadData();
  // The duration back to 0; a running counter keeps running.
  void ResetData();

  int timePassed() const;
  bool isCounting() const { return countingSince_.has_value(); }

  // Tells the handler the duration whenever it changes, until the token goes: each second while
  // the counter runs, and on a load, a reset or time added from the background. The seconds are
  // ticked only while someone watches, so a running hunt off the hunt screen wakes nothing up.
  [[nodiscard]] engine::Subscription WatchTimePassed(std::function<void(int)> handler);
  float currAdTime() const { return currAdTime_; }
  engine::Event<bool> onPausedChanged;
  bool adReady() const { return adReady_; }

 private:
  // Whole seconds the running counter has added, a second after its start and every second on.
  std::int64_t RunningSeconds() const;
  void StopCounter();
  void SetTimePassed(int seconds);
  void TellEachSecond();
  engine::Routine SecondsTeller();
  engine::Routine AdsTimer();

  // The duration less what the running counter adds; below 0 after a reset while it runs.
  std::int64_t counted_ = 0;
  void SetPaused(bool paused);

  bool paused_ = false;
  // The routines' clock when the counter started; unset while it is stopped.
  std::optional<double> countingSince_;
  engine::Event<int> onTimePassedChanged_;
  engine::RoutineHandle co_teller;
  // When the app last went to the background; unset before the first pause.
  std::optional<engine::LocalTime> pausedTime;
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
