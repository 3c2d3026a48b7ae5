/*
 * Mirrors the step in the input field: Start subscribes and draws the current value, and OnDestroy
 * ends the subscription, whose handler captures this.
 */
#include "hunt/StepSizeUI.h"

#include <string>

#include "engine/ui/InputField.h"
#include "hunt/StepSize.h"

namespace glint {

void StepSizeUI::Start() {
  stepChanged_ =
      steps_.onStepChanged.Subscribe([this](int step) { field_.SetText(std::to_string(step)); });
  field_.SetText(std::to_string(steps_.value()));
}

void StepSizeUI::OnDestroy() { stepChanged_.Reset(); }

}  // namespace glint
