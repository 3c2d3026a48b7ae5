/*
 * Keeps the captions of the counter's buttons in line with the step. Start subscribes to step
 * changes and draws the current value itself; later changes redraw the labels until OnDestroy
 * drops the subscription.
 */
#include "hunt/StepButtonsUI.h"

#include "engine/ui/Text.h"
#include "hunt/StepSize.h"

namespace glint {

namespace {
constexpr const char* kPlus = "+";
// U+2212, the true minus sign, so a comparison with an ASCII hyphen fails.
constexpr const char* kMinus = "\u2212";
}  // namespace

std::string StepButtonsUI::Caption(const std::string& sign, int step) {
  return step == 1 ? sign : sign + std::to_string(step);
}

void StepButtonsUI::Start() {
  stepChanged_ = steps_.onStepChanged.Subscribe([this](int step) { Show(step); });
  Show(steps_.value());
}

void StepButtonsUI::OnDestroy() { stepChanged_.Reset(); }

void StepButtonsUI::Show(int step) {
  for (engine::ui::Text* label : increase_) label->SetText(Caption(kPlus, step));
  for (engine::ui::Text* label : decrease_) label->SetText(Caption(kMinus, step));
}

}  // namespace glint
