/*
 * Follows the hunt clock while enabled and writes each reported duration behind the label's
 * caption. Enabling also shows the present time at once, without waiting for the next report;
 * disabling drops the subscription.
 */
#include "screens/HuntTimeLabel.h"

#include "chains/ChainTexts.h"
#include "engine/GameObject.h"
#include "localisation/LocalisedText.h"
#include "timer/TimeManager.h"

namespace glint {

void HuntTimeLabel::OnEnable() {
  TimeManager* timer = TimeManager::Instance();
  if (timer == nullptr) return;
  subscriptions_.push_back(timer->WatchTimePassed([this](int seconds) { Show(seconds); }));
  Show(timer->timePassed());
}

void HuntTimeLabel::OnDisable() { subscriptions_.clear(); }

void HuntTimeLabel::Show(int seconds) {
  auto* label = gameObject().GetComponent<LocalisedText>();
  if (label == nullptr) return;
  label->postText = " " + DurationText(seconds);
  label->UpdateUI();
}

}  // namespace glint
