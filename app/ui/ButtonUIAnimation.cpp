/*
 * Polls the button's pressed state on each update and switches the rectangle and its shadow
 * between a raised and a sunk pose. Start finds the parts on the same object; a missing one is
 * logged and its share of the effect is left out. The sunk_ flag remembers the pose, so a press is
 * applied once and taken back once.
 */
#include "ui/ButtonUIAnimation.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace glint {

void ButtonUIAnimation::Start() {
  button = gameObject().GetComponent<engine::ui::Button>();
  shadow = gameObject().GetComponent<engine::ui::Shadow>();
  rectTransform = gameObject().GetComponent<engine::ui::RectTransform>();
  if (button == nullptr)
    engine::LogError("The pressed look of " + gameObject().Path() + " has no button to follow");
  if (rectTransform == nullptr)
    engine::LogError("The pressed look of " + gameObject().Path() + " has no placement to move");
  if (shadow == nullptr)
    engine::LogWarning("The pressed look of " + gameObject().Path() + " has no drop shadow");
  else
    effectDistance = shadow->effectDistance();
}

void ButtonUIAnimation::Update() {
  if (button == nullptr || button->isPressed() == sunk_) return;
  if (button->isPressed())
    OnPointerDown();
  else
    OnPointerUp();
}

void ButtonUIAnimation::OnDisable() {
  if (sunk_) OnPointerUp();
}

void ButtonUIAnimation::OnPointerDown() {
  if (sunk_) return;
  sunk_ = true;
  // Canvas y grows downwards: right and down.
  Move({dist, dist});
  if (shadow != nullptr) shadow->SetEffectDistance({0.0f, 0.0f});
}

void ButtonUIAnimation::OnPointerUp() {
  if (!sunk_) return;
  sunk_ = false;
  // Takes back the current dist, so dist has to stay the same from press to release.
  Move({-dist, -dist});
  if (shadow != nullptr) shadow->SetEffectDistance(effectDistance);
}

void ButtonUIAnimation::Move(engine::ui::Vec2 by) {
  if (rectTransform == nullptr) return;
  engine::ui::Layout layout = rectTransform->layout();
  // Both offsets shift equally, which moves the rectangle and keeps its size.
  layout.offsetMin = layout.offsetMin + by;
  layout.offsetMax = layout.offsetMax + by;
  rectTransform->SetLayout(layout);
}

}  // namespace glint
