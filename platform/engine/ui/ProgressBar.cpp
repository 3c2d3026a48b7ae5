/*
 * Clamps before comparing, so setting 1.5 on a full bar changes nothing.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine::ui {

void ProgressBar::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return;
  value_ = value;
  scene().MarkDirty();
}

}  // namespace engine::ui
