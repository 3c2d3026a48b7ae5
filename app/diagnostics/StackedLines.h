#pragma once

#include "engine/Component.h"
#include "engine/ui/Layout.h"

namespace glint {

// Places the children of its object one under another, each keeping its own height, and moves
// the whole stack up once it outgrows the parent's rectangle, so the newest child stays in view.
class StackedLines : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  // The object's own layout before any move: where a stack that fits stays.
  engine::ui::Layout restingLayout_;
};

}  // namespace glint
