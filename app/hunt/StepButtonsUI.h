#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {
class Text;
}

namespace glint {

class StepSize;

// The captions of the counter's + and − buttons: a bare sign while the step is 1, the sign and
// the step otherwise ("+5"), so a tap never moves the counter by more than it says.
class StepButtonsUI : public engine::Component {
 public:
  StepButtonsUI(std::vector<engine::ui::Text*> increase, std::vector<engine::ui::Text*> decrease,
                StepSize& steps)
      : increase_(std::move(increase)), decrease_(std::move(decrease)), steps_(steps) {}

  void Start() override;
  void OnDestroy() override;

  // The caption of a button with this sign for this step.
  static std::string Caption(const std::string& sign, int step);

 private:
  void Show(int step);

  std::vector<engine::ui::Text*> increase_;
  std::vector<engine::ui::Text*> decrease_;
  StepSize& steps_;
  engine::Subscription stepChanged_;
};

}  // namespace glint
