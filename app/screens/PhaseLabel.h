#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace glint {

class ShinyManager;

// The hunt screen's phase and total over all phases, shown once a phase has ended; a hunt of
// one phase has nothing to add to its counter.
class PhaseLabel : public engine::Component {
 public:
  explicit PhaseLabel(ShinyManager& hunt) : hunt_(hunt) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  ShinyManager& hunt_;
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
