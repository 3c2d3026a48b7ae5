#pragma once

#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace glint {

// Makes a button sink onto its drop shadow while it is pressed: the button moves right and
// down by `dist` and its shadow offset drops to nothing; releasing restores both exactly.
class ButtonUIAnimation : public engine::Component {
 public:
  // The press offset in pixels.
  float dist = 8.0f;

  void Start() override;
  // Follows the button's pressed state.
  void Update() override;
  // A button hidden while pressed stands up again.
  void OnDisable() override;

  void OnPointerDown();
  void OnPointerUp();

 private:
  void Move(engine::ui::Vec2 by);

  engine::ui::Button* button = nullptr;
  engine::ui::Shadow* shadow = nullptr;
  engine::ui::RectTransform* rectTransform = nullptr;
  engine::ui::Vec2 effectDistance;
  bool sunk_ = false;
};

}  // namespace glint
