#pragma once

#include "engine/Event.h"
#include "engine/ui/PointerTarget.h"

namespace engine::ui {

// A control that calls its click handlers when pressed and released over it.
class Button : public PointerTarget {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool IsInteractable() const override;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

  Event<> onClick;

 protected:
  void OnTargetDisable() override;

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine::ui
