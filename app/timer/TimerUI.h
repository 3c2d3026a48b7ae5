#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace glint {

// Shows how many seconds have passed since the encounter count last changed, from 0 to 59, and
// then nothing. It does not show the hunt's duration.
class TimerUI : public engine::Component {
 public:
  // The label the seconds are shown in, and the caption that says what they are, shown with
  // them; settings of the screen.
  explicit TimerUI(engine::ui::Text& timer, engine::GameObject* caption = nullptr)
      : timer(&timer), caption_(caption) {}

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  // Restarts the display from 0.
  void ChainUpdateUI(int chain);
  // Stops the display and blanks the text.
  void EndTimer(int chain = 0);

  int time() const { return time_; }

 private:
  engine::Routine Timer();
  void Show();
  void Blank();

  engine::ui::Text* timer;
  engine::GameObject* caption_;
  engine::RoutineHandle co_timer;
  int time_ = 0;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
