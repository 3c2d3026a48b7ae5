/*
 * Turns each offset change of the scroll view into a short flash of the thumb. OnEnable subscribes
 * Flash to the view's event; Flash places the thumb, shows it and starts the FadeOut routine in
 * place of one still running. OnDisable drops the subscription.
 */
#include "engine/ui/ScrollIndicator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

void ScrollIndicator::OnEnable() {
  opaqueAlpha_ = thumb_->color().a;
  thumb_->SetRaycastTarget(RaycastTarget::No);
  subscriptions_.push_back(view_->onValueChanged.Subscribe([this](float) { Flash(); }));
  SetOpacity(0.0f);
}

void ScrollIndicator::OnDisable() {
  subscriptions_.clear();
  fade_ = {};
}

void ScrollIndicator::Flash() {
  // Returning here also keeps Place from dividing by a zero maxOffset.
  if (view_->maxOffset() <= 0.0f) {
    SetOpacity(0.0f);
    return;
  }
  Place();
  SetOpacity(1.0f);
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(FadeOut());
}

Routine ScrollIndicator::FadeOut() {
  co_await WaitSeconds(kHoldSeconds);
  for (float faded = 0.0f; faded < kFadeSeconds; faded += Engine::Current().time().deltaTime) {
    SetOpacity(1.0f - faded / kFadeSeconds);
    co_await NextFrame();
  }
  // The loop ends without drawing the last step, so the thumb is hidden here.
  SetOpacity(0.0f);
  fade_ = {};
}

void ScrollIndicator::Place() {
  const float track = RectTransform::RectOf(gameObject()).height;
  const float shown = view_->viewportHeight() / view_->contentHeight();
  // The inner min keeps clamp's lower bound from passing its upper one on a track under 48 pixels.
  // With a track and viewport of 600, content of 2400 and offset 900, the length is 150 and the
  // top 225.
  const float length = std::clamp(track * shown, std::min(kShortestThumb, track), track);
  const float top = (track - length) * (view_->offset() / view_->maxOffset());
  if (auto* placement = thumb_->gameObject().GetComponent<RectTransform>())
    placement->SetLayout({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, top}, {0.0f, top + length}});
}

void ScrollIndicator::SetOpacity(float opacity) {
  thumb_->gameObject().SetActive(opacity > 0.0f);
  thumb_->SetColor(thumb_->color().WithAlpha(opaqueAlpha_ * opacity));
}

}  // namespace engine::ui
