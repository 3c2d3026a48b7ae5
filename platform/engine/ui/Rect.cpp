/*
 * Computes overlaps, clamping negative extents to zero: spans 0..10 and 15..20 give left 15, width
 * 0.
 */
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine::ui {

Rect Rect::Intersect(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  const float newRight = std::min(right(), other.right());
  const float newBottom = std::min(bottom(), other.bottom());
  return {left, top, std::max(0.0f, newRight - left), std::max(0.0f, newBottom - top)};
}

}  // namespace engine::ui
