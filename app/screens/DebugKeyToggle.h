#pragma once

#include "engine/Component.h"

namespace glint {

// Shows or hides the on-screen debug log on its object when the developer's key (F12 on a
// desktop) goes down.
class DebugKeyToggle : public engine::Component {
 public:
  void Update() override;
};

}  // namespace glint
