#pragma once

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
  // The + buttons of both layouts.
  explicit CounterKeys(std::vector<engine::ui::Button*> countButtons);

  void Update() override;

 private:
  bool CounterReachable() const;
  static void Do(KeyAction action);

  std::vector<engine::ui::Button*> countButtons_;
  KeyRepeatLimit repeats_;
};

}  // namespace glint
