#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace glint {

class CounterLimit;
class ShinyManager;
class TimeManager;

// The panel of the running hunt: its target and notes, its phases, its clock, the Custom
// method's odds and the switch that counts past 9,999. Every field goes through the managers'
// own operations and is redrawn from their events.
class HuntPanelUI : public engine::Component {
 public:
  struct Fields {
    engine::ui::InputField* targetName = nullptr;
    engine::ui::InputField* huntNotes = nullptr;
    engine::ui::InputField* phaseName = nullptr;
    engine::ui::Text* phaseText = nullptr;
    engine::ui::InputField* editTime = nullptr;
    engine::ui::Text* pauseText = nullptr;
    engine::ui::InputField* customOdds = nullptr;
    engine::ui::InputField* customCharmRolls = nullptr;
    engine::ui::Text* countPastLimitText = nullptr;
  };

  HuntPanelUI(Fields fields, ShinyManager& hunt, TimeManager& timer, CounterLimit& limit)
      : fields_(fields), hunt_(hunt), timer_(timer), limit_(limit) {}

  void Start() override;
  void OnDestroy() override;

  // Ends the phase with the typed name, which the field then drops.
  void AddPhase();

 private:
  void ShowDetails();
  void ShowPhases();
  void ShowTime(int seconds);
  void ShowSwitches();
  // A field being typed into keeps what the user typed.
  static void ShowIn(engine::ui::InputField* field, const std::string& text);

  Fields fields_;
  ShinyManager& hunt_;
  TimeManager& timer_;
  CounterLimit& limit_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
