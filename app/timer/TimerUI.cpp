#include "timer/TimerUI.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {
constexpr double kStep = 1.0;
// From this many seconds on the display is blank.
constexpr int kShownSeconds = 60;
}  // namespace

void TimerUI::OnEnable() {
  ShinyManager& hunt = *ShinyManager::Instance();
  subscriptions_.push_back(
      hunt.onChainChanged.Subscribe([this](int chain) { ChainUpdateUI(chain); }));
  subscriptions_.push_back(hunt.onResetDone.Subscribe([this](int chain) { EndTimer(chain); }));
}

void TimerUI::Start() { Blank(); }

void TimerUI::OnDisable() {
  subscriptions_.clear();
  EndTimer();
}

void TimerUI::ChainUpdateUI(int /*chain*/) {
  EndTimer();
  co_timer = StartRoutine(Timer());
}

void TimerUI::EndTimer(int /*chain*/) {
  if (co_timer) StopRoutine(co_timer);
  co_timer = {};
  Blank();
}

engine::Routine TimerUI::Timer() {
  time_ = 0;
  Show();
  // On the second's own schedule, as the hunt's duration is, so both redraw in one frame.
  const double start = scene().routines().now();
  while (true) {
    co_await engine::WaitUntilTime(start + kStep * (time_ + 1));
    ++time_;
    if (time_ >= kShownSeconds) break;
    Show();
  }
  Blank();
  co_timer = {};
}

void TimerUI::Show() {
  timer->SetText(std::to_string(time_));
  if (caption_ != nullptr) caption_->SetActive(true);
}

void TimerUI::Blank() {
  timer->SetText("");
  if (caption_ != nullptr) caption_->SetActive(false);
}

}  // namespace glint
