#include "screens/HuntTimeLabel.h"

#include "chains/ChainTexts.h"
#include "engine/GameObject.h"
#include "localisation/LocalisedText.h"
#include "timer/TimeManager.h"

namespace glint {

void HuntTimeLabel::OnEnable() { StartRoutine(Tick()); }

engine::Routine HuntTimeLabel::Tick() {
  while (true) {
    Show();
    co_await engine::WaitSeconds(1.0f);
  }
}

void HuntTimeLabel::Show() {
  auto* label = gameObject().GetComponent<LocalisedText>();
  const TimeManager* timer = TimeManager::Instance();
  if (label == nullptr || timer == nullptr) return;
  label->postText = " " + DurationText(timer->timePassed());
  label->UpdateUI();
}

}  // namespace glint
