#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
}

namespace glint {

class ShinyManager;

// Says so when a count or PP value is held at the counter's top. Below the 9,999 limit the
// notice names the switch that counts past it, as "+" there would otherwise do nothing silently.
class CounterLimitNotice : public engine::Component {
 public:
  CounterLimitNotice(ShinyManager& hunt, const engine::GameObject& place)
      : hunt_(hunt), place_(place) {}

  void OnEnable() override;
  void OnDisable() override;

  // The text of the notice for a value below 0, with the counter's current top.
  static const char* BelowZeroTextId();

 private:
  ShinyManager& hunt_;
  const engine::GameObject& place_;
  engine::Subscription topReached_;
};

}  // namespace glint
