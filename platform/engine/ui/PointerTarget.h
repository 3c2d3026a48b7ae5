#pragma once

#include "engine/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

struct PointerEventData {
  // Where the pointer is now and where it went down, in canvas pixels.
  Vec2 position;
  Vec2 pressPosition;
  // Movement since the previous pointer event.
  Vec2 delta;
  // A scroll's wheel notches, y positive away from the user.
  Vec2 scrollDelta{};
};

// A widget that receives the pointer. A touch goes to the nearest target on the touched object
// or above it; a drag goes to the nearest one above the pressed object that handles drags.
class PointerTarget : public Component {
 public:
  // Whether the control can be used now; an unusable control still swallows its touches.
  virtual bool IsInteractable() const;
  virtual bool HandlesDrag() const { return false; }
  // A scroll goes to the nearest target on or above the object under the pointer that handles it.
  virtual bool HandlesScroll() const { return false; }

  virtual void OnPointerDown(const PointerEventData& /*event*/) {}
  virtual void OnPointerUp(const PointerEventData& /*event*/) {}
  // Down and up over the same target without a drag in between.
  virtual void OnPointerClick(const PointerEventData& /*event*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
  virtual void OnDrag(const PointerEventData& /*event*/) {}
  virtual void OnEndDrag(const PointerEventData& /*event*/) {}
  virtual void OnScroll(const PointerEventData& /*event*/) {}

  // The event system forgets a hidden target, so it is never called once destroyed.
  void OnDisable() final;

 protected:
  // What a target does when it is hidden or destroyed.
  virtual void OnTargetDisable() {}
};

}  // namespace engine::ui
