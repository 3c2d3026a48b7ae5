#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace glint {

// Shows the running hunt's duration after the localised caption on its label. It redraws only
// when the duration changes, so a screen whose hunt clock is stopped has nothing to do.
class HuntTimeLabel : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show(int seconds);

  engine::Subscriptions subscriptions_;
};

}  // namespace glint
