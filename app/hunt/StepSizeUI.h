#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {
class InputField;
}

namespace glint {

class StepSize;

// The hunt screen's field of the counter's step, redrawn from the step's events.
class StepSizeUI : public engine::Component {
 public:
  StepSizeUI(engine::ui::InputField& field, StepSize& steps) : field_(field), steps_(steps) {}

  void Start() override;
  void OnDestroy() override;

 private:
  engine::ui::InputField& field_;
  StepSize& steps_;
  engine::Subscription stepChanged_;
};

}  // namespace glint
