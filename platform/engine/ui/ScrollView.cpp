#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Below this speed, in pixels a second, a glide ends.
constexpr float kStopSpeed = 12.0f;
// How much of a new speed sample goes into the drag's speed, so one jerky step does not fling.
constexpr float kSpeedSmoothing = 0.6f;
}  // namespace

void ScrollView::Start() { PlaceContent(); }

float ScrollView::viewportHeight() const { return RectTransform::RectOf(gameObject()).height; }

float ScrollView::maxOffset() const { return std::max(0.0f, contentHeight_ - viewportHeight()); }

void ScrollView::SetContentHeight(float height) {
  if (height == contentHeight_) return;
  contentHeight_ = std::max(0.0f, height);
  PlaceContent();
  if (offset_ > maxOffset()) MoveTo(maxOffset());
}

void ScrollView::ScrollTo(float offset) {
  velocity_ = 0.0f;
  MoveTo(offset);
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = 0.0f;
  draggedThisFrame_ = 0.0f;
}

void ScrollView::OnDrag(const PointerEventData& event) {
  // The content follows the finger: dragging up shows what lies further down.
  draggedThisFrame_ -= event.delta.y;
  MoveTo(offset_ - event.delta.y);
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(const PointerEventData& event) {
  // A notch away from the user shows what lies further up.
  ScrollTo(offset_ - event.scrollDelta.y * wheelStep);
}

void ScrollView::OnTargetDisable() {
  dragging_ = false;
  velocity_ = 0.0f;
}

void ScrollView::Update() {
  const float seconds = Engine::Current().time().deltaTime;
  if (seconds <= 0.0f) return;
  if (dragging_) {
    const float sample = draggedThisFrame_ / seconds;
    velocity_ += (sample - velocity_) * kSpeedSmoothing;
    draggedThisFrame_ = 0.0f;
    return;
  }
  if (velocity_ == 0.0f) return;
  MoveTo(offset_ + velocity_ * seconds);
  velocity_ *= std::pow(decelerationRate, seconds);
  const bool atAnEnd = offset_ <= 0.0f || offset_ >= maxOffset();
  if (std::abs(velocity_) < kStopSpeed || atAnEnd) velocity_ = 0.0f;
}

void ScrollView::MoveTo(float offset) {
  const float held = std::clamp(offset, 0.0f, maxOffset());
  if (held == offset_) return;
  offset_ = held;
  PlaceContent();
  onValueChanged(offset_);
}

void ScrollView::PlaceContent() {
  if (content_ == nullptr) return;
  content_->SetLayout(
      {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -offset_}, {0.0f, contentHeight_ - offset_}});
}

}  // namespace engine::ui
