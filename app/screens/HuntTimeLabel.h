#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace glint {

// Shows the running hunt's duration after the localised caption on its label, once a second.
class HuntTimeLabel : public engine::Component {
 public:
  void OnEnable() override;

 private:
  engine::Routine Tick();
  void Show();
};

}  // namespace glint
