/*
 * Keeps the hunt's duration as a stored count plus the whole seconds since the counter started, so
 * it is right at any moment without ticking. Starting, stopping and setting the time only shift
 * these two values; a separate routine tells watchers of each new second. Save, load and chain
 * events, subscribed to in OnBegin, drive the clock. A second routine gathers app time for
 * interstitials and, once enough has passed, waits for a chain change.
 */
#include "timer/TimeManager.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Saturate.h"
#include "frame/RoutinesSingleton.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "timer/HuntTimeText.h"

namespace glint {

namespace {
double Now() { return engine::Engine::Current().routines().now(); }

// Whole seconds from the instant to now, cut towards zero; none when the clock did not go on.
std::optional<std::int64_t> WholeSecondsSince(engine::LocalTime since) {
  const engine::LocalTime now = engine::Engine::Current().platform().LocalNow();
  if (now <= since) return std::nullopt;
  return std::chrono::duration_cast<std::chrono::seconds>(now - since).count();
}
}  // namespace

void TimeManager::OnBegin() {
  DataManager* data = DataManager::Instance();
  subscriptions_.push_back(data->onSaveUserData.Subscribe([this] { SaveData(); }));
  subscriptions_.push_back(data->onLoadUserData.Subscribe([this] { LoadData(); }));
  subscriptions_.push_back(
      ShinyManager::Instance()->onChainChanged.Subscribe([this](int chain) { CheckChain(chain); }));
  subscriptions_.push_back(
      ShinyManager::Instance()->onChainChanged.Subscribe([this](int chain) { ActionDone(chain); }));
  counted_ = 0;
  currAdTime_ = 0.0f;
  UpdateAdTimer();
  adReady_ = false;
  actionDone = false;
}

void TimeManager::OnPause(bool pauseStatus) {
  engine::Platform& platform = engine::Engine::Current().platform();
  if (pauseStatus) {
    pausedTime = platform.LocalNow();
    return;
  }
  // A resume without an earlier pause has no interval to add.
  if (!pausedTime) return;
  // Both clocks get the same instant, and each adds the interval only if it is running.
  AddTimeTimer(*pausedTime);
  AddAdsTimer(*pausedTime);
}

int TimeManager::timePassed() const { return engine::SaturateToInt(counted_ + RunningSeconds()); }

std::int64_t TimeManager::RunningSeconds() const {
  if (!countingSince_) return 0;
  // The tolerance lets a reading a hair short of a whole second count as that second, so a teller
  // waking at its deadline does not report the second before.
  return static_cast<std::int64_t>(
      std::floor(Now() - *countingSince_ + engine::kDeadlineTolerance));
}

// StopCounter first folds the running whole seconds into the count, and the fraction is dropped:
// 10 counted and 3.7 running become 13, with the next second a full second away.
void TimeManager::StartTimer() {
  StopCounter();
  countingSince_ = Now();
  TellEachSecond();
}

void TimeManager::ResetTimer() {
  // Stopped first, so that setting 0 stores exactly 0 and not 0 less the running seconds.
  StopCounter();
  SetPaused(false);
  SetTimePassed(0);
}

void TimeManager::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  onPausedChanged(paused_);
}

void TimeManager::PauseTimer() {
  if (paused_) {
    SetPaused(false);
    StartTimer();
  } else {
    StopCounter();
    SetPaused(true);
  }
  // Neither StopCounter nor StartTimer announces the duration itself, so watchers are told here.
  onTimePassedChanged_(timePassed());
}

void TimeManager::TakeOver(int seconds, bool paused, int chain) {
  StopCounter();
  SetPaused(paused);
  SetTimePassed(seconds);
  // A hunt with no time and no count stays stopped until CheckChain sees its first count.
  if (!paused && (seconds > 0 || chain > 0)) StartTimer();
}

void TimeManager::EditTime(std::string_view typed) {
  const std::optional<int> seconds = ParseHuntTime(typed);
  if (!seconds) {
    engine::LogError("El tiempo introducido no es HH:MM:SS: \"" + std::string(typed) + "\"");
    // The field shows the time still in use.
    onTimePassedChanged_(timePassed());
    return;
  }
  SetTimePassed(*seconds);
}

void TimeManager::StopCounter() {
  // Must come before the reset, since timePassed reads the start that the reset clears.
  counted_ = timePassed();
  countingSince_.reset();
  if (co_teller) RoutinesSingleton::Instance()->StopRoutine(co_teller);
  co_teller = {};
}

void TimeManager::SetTimePassed(int seconds) {
  // Taking off the running seconds leaves the counter's start alone: setting 100 with 40 running
  // stores 60, and the next second reads 101.
  counted_ = seconds - RunningSeconds();
  onTimePassedChanged_(seconds);
}

engine::Subscription TimeManager::WatchTimePassed(std::function<void(int)> handler) {
  // Subscribed before the teller starts, because the teller ends at once when it finds no
  // subscriber.
  engine::Subscription watching = onTimePassedChanged_.Subscribe(std::move(handler));
  TellEachSecond();
  return watching;
}

void TimeManager::TellEachSecond() {
  // One teller serves all watchers; a second one would announce each second twice.
  if (!isCounting() || (co_teller && engine::Engine::Current().routines().IsRunning(co_teller)))
    return;
  co_teller = RoutinesSingleton::Instance()->RunRoutine([this] { return SecondsTeller(); });
}

engine::Routine TimeManager::SecondsTeller() {
  // Ends when the last watcher goes; the next one to come starts it again.
  while (isCounting() && onTimePassedChanged_.HasSubscribers()) {
    // The deadline is counted from the counter's start and not from the last wake-up, so late
    // frames add no drift: started at 10.0 with 3 seconds run, it waits for 14.0.
    co_await engine::WaitUntilTime(*countingSince_ + static_cast<double>(RunningSeconds() + 1));
    onTimePassedChanged_(timePassed());
  }
}

void TimeManager::CheckChain(int chain) {
  // While paused, any chain change starts the clock again, even one to 0; otherwise only a count
  // above 0 starts a stopped counter.
  if (paused_) {
    SetPaused(false);
    StartTimer();
    return;
  }
  if (chain > 0 && !isCounting()) StartTimer();
}

void TimeManager::AddTimeTimer(engine::LocalTime since) {
  if (!isCounting()) return;
  // A clock thrown decades ahead stops at the largest duration. The running seconds stay on their
  // schedule.
  if (const std::optional<std::int64_t> seconds = WholeSecondsSince(since))
    SetTimePassed(engine::SaturateToInt(std::int64_t{timePassed()} + *seconds));
}

void TimeManager::PaceInterstitials(std::function<void()> showInterstitial) {
  showInterstitial_ = std::move(showInterstitial);
}

void TimeManager::UpdateAdTimer() {
  co_ads = RoutinesSingleton::Instance()->RunRoutine([this] { return AdsTimer(); });
}

void TimeManager::AddAdsTimer(engine::LocalTime since) {
  if (!co_ads || !engine::Engine::Current().routines().IsRunning(co_ads)) return;
  // The pacing loop sees the added time when its current wait ends.
  if (const std::optional<std::int64_t> seconds = WholeSecondsSince(since))
    currAdTime_ += static_cast<float>(*seconds);
}

void TimeManager::ActionDone(int /*chain*/) {
  // A chain change before an interstitial is due leaves no mark, so it can't bring one up later.
  if (adReady_) actionDone = true;
}

engine::Routine TimeManager::AdsTimer() {
  // With the default pacing this takes ten waits of 30 seconds to reach 300; background time
  // shortens it.
  while (currAdTime_ < maxAdTime) {
    co_await engine::WaitSeconds(waitAdTime);
    currAdTime_ += waitAdTime;
  }
  adReady_ = true;
  co_await engine::WaitUntil([this] { return actionDone; });
  // The cycle is cleared before the callback runs, and the next one starts even when no callback
  // was given.
  currAdTime_ = 0.0f;
  adReady_ = false;
  actionDone = false;
  if (showInterstitial_) showInterstitial_();
  UpdateAdTimer();
}

void TimeManager::SaveData() {
  // Saves the duration with the running seconds included, so the counter need not be stopped
  // first.
  DataManager::SaveUserData(UserData{.t = timePassed(), .paused = paused_});
}

void TimeManager::LoadData() {
  DataManager::LoadUserData<UserData>([this](const UserData& record) {
    SetTimePassed(record.t);
    SetPaused(record.paused);
    // A record with no time stays stopped until the first count, and a paused one until the pause
    // ends.
    if (record.t > 0 && !record.paused) StartTimer();
  });
}

void TimeManager::ResetData() {
  // A running counter keeps its schedule and counts on from 0.
  SetTimePassed(0);
  currAdTime_ = 0.0f;
}

}  // namespace glint
