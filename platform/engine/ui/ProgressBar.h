#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine::ui {

// A horizontal bar filled from the left to its value, between 0 and 1.
class ProgressBar : public Component {
 public:
  ProgressBar(Color fillColor, Color trackColor) : fillColor_(fillColor), trackColor_(trackColor) {}

  float value() const { return value_; }
  // Kept within 0..1.
  void SetValue(float value);
  Color fillColor() const { return fillColor_; }
  Color trackColor() const { return trackColor_; }

 private:
  float value_ = 0.0f;
  Color fillColor_;
  Color trackColor_;
};

}  // namespace engine::ui
