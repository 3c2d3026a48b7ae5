#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "hunt/KeyMap.h"
#include "hunt/KeyRepeatLimit.h"

namespace engine::ui {
class Button;
}

namespace glint {

// The desktop's keys on the hunt screen. Each does what its button does, and only while the
// counter's + button of the shown layout could be tapped: no panel, notice, ad or tutorial
// covers it.
class CounterKeys : public engine::Component {
 public:
  // The + buttons of both layouts, and what the key for the next kept hunt does.
  CounterKeys(std::vector<engine::ui::Button*> countButtons, std::function<void()> nextHunt);

  void Update() override;

 private:
  bool CounterReachable() const;
  void Do(KeyAction action);

  std::vector<engine::ui::Button*> countButtons_;
  std::function<void()> nextHunt_;
  KeyRepeatLimit repeats_;
};

}  // namespace glint
