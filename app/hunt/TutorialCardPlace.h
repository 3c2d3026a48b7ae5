#pragma once

#include "engine/Component.h"

namespace glint {

// How far below its usual place (above, when negative) a tutorial page puts its card, so that
// it never covers the controls the page points at. The tutorial's own controls move with it.
class TutorialCardPlace : public engine::Component {
 public:
  explicit TutorialCardPlace(float shift) : shift_(shift) {}

  float shift() const { return shift_; }

 private:
  float shift_;
};

}  // namespace glint
