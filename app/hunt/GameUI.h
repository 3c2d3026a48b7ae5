#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/Color.h"

namespace engine::ui {
class Image;
class InputField;
class Text;
}  // namespace engine::ui

namespace glint {

class Mode;
class ShinyManager;
struct Game;

// The hunt screen's counters, odds and hints. It keeps no hunt data: it reads the hunt state
// when it opens and redraws from the hunt state's events.
class GameUI : public engine::Component {
 public:
  // The widgets it draws into, all placed by the screen's template.
  struct Fields {
    engine::ui::InputField* chain1 = nullptr;
    engine::ui::InputField* chain2 = nullptr;
    engine::ui::InputField* pp = nullptr;
    engine::ui::Text* ha1 = nullptr;
    engine::ui::Text* ha2 = nullptr;
    engine::ui::Text* iv1 = nullptr;
    engine::ui::Text* iv2 = nullptr;
    engine::ui::Text* prob1 = nullptr;
    engine::ui::Text* prob2 = nullptr;
    engine::ui::Image* gameImage = nullptr;
    engine::ui::Text* modeText = nullptr;
    engine::ui::Image* shinyImage = nullptr;
    // The charm switch itself, lit while the charm is on, and the caption of its state.
    engine::ui::Image* charmButton = nullptr;
    engine::ui::Color charmButtonOn;
    engine::ui::Color charmButtonOff;
    engine::ui::Text* charmState = nullptr;
  };

  GameUI(Fields fields, ShinyManager& hunt) : fields_(fields), hunt_(hunt) {}

  void Start() override;
  void OnDestroy() override;

  void UpdateChainUI(int chain);
  void UpdatePPUI(int pp);
  void UpdateModeUI(const Mode* mode);
  void UpdateGameUI(const Game* game);
  void UpdateShinyCharm(bool active);
  void UpdateProbabilityUI(int chain);
  // Redraws both counters.
  void UpdateUI();

 private:
  Fields fields_;
  ShinyManager& hunt_;
  // The method last announced; the formulas are asked through it.
  const Mode* mode_ = nullptr;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
