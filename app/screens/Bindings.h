#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace glint {

// Keeps the handlers that a screen template wires to its controls, for as long as the object
// that carries it lives.
class Bindings : public engine::Component {
 public:
  void Keep(engine::Subscription subscription) {
    subscriptions_.push_back(std::move(subscription));
  }

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace glint
