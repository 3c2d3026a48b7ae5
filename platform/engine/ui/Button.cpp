/*
 * Tracks whether a button is interactable and pressed, marking the scene dirty when either flag
 * changes through its setter.
 */
#include "engine/ui/Button.h"

#include "engine/Scene.h"

namespace engine::ui {

void Button::SetInteractable(bool interactable) {
  if (interactable == interactable_) return;
  interactable_ = interactable;
  scene().MarkDirty();
}

bool Button::IsInteractable() const { return interactable_ && PointerTarget::IsInteractable(); }

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

// Released without asking IsInteractable, so a button switched off while held does not stay
// pressed.
void Button::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick();
}

void Button::OnTargetDisable() { pressed_ = false; }

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  scene().MarkDirty();
}

}  // namespace engine::ui
