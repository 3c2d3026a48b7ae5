#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "hunt/ChanceByNow.h"

namespace engine::ui {
class ProgressBar;
class Text;
}  // namespace engine::ui

namespace glint {

class ShinyManager;

// The hunt screen's chance of having met the shiny by now, its bar, and where 50 % and 90 % are:
// the total encounters while the chance is short of one, the encounters for another past it. The
// running product is kept until the method, the game or the charm changes.
class ChanceByNowUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::Text* chance = nullptr;
    engine::ui::ProgressBar* bar = nullptr;
    engine::ui::Text* left = nullptr;
  };

  ChanceByNowUI(Fields fields, ShinyManager& hunt) : fields_(fields), hunt_(hunt) {}

  void Start() override;
  void OnDestroy() override;

 private:
  // New odds: the kept product belongs to the previous ones.
  void Restart();
  void Show(int chain);
  std::string GoalsText(int chain);

  Fields fields_;
  ShinyManager& hunt_;
  // None while the method shows no odds.
  std::optional<ChanceByNow> chance_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
