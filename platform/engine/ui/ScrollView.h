#pragma once

#include "engine/Event.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

class RectTransform;

// A vertical scrolling viewport. Drags and the mouse wheel move its content; a flick keeps the
// content gliding for a moment; the offset never leaves the content. The content is the
// object whose placement the view moves: it spans the view's width and the content height,
// and its top sits `offset` pixels above the view's top.
class ScrollView : public PointerTarget {
 public:
  explicit ScrollView(RectTransform* content = nullptr) : content_(content) {}

  void Start() override;
  void Update() override;

  // Pixels scrolled from the top of the content.
  float offset() const { return offset_; }
  float contentHeight() const { return contentHeight_; }
  float viewportHeight() const;
  // The largest offset the content allows.
  float maxOffset() const;
  // A shorter content pulls the offset back inside it.
  void SetContentHeight(float height);
  // Moves to the offset, held inside the content, and stops any glide.
  void ScrollTo(float offset);
  bool isGliding() const { return velocity_ != 0.0f; }

  bool HandlesDrag() const override { return true; }
  bool HandlesScroll() const override { return true; }
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;

  // Pixels one notch of the mouse wheel moves.
  float wheelStep = 120.0f;
  // The share of its speed a glide keeps after one second.
  float decelerationRate = 0.135f;

  // Raised with the new offset whenever it changes.
  Event<float> onValueChanged;

 protected:
  void OnTargetDisable() override;

 private:
  void MoveTo(float offset);
  void PlaceContent();

  RectTransform* content_;
  float offset_ = 0.0f;
  float contentHeight_ = 0.0f;
  // Pixels a second, positive towards the end of the content.
  float velocity_ = 0.0f;
  bool dragging_ = false;
  // Drag movement since the last update, which turns it into a speed.
  float draggedThisFrame_ = 0.0f;
};

}  // namespace engine::ui
