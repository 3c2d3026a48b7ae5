#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

// Where a widget sits inside its parent: two anchor points given as fractions of the parent
// (0,0 is its top left, 1,1 its bottom right) and the offsets of the widget's top-left and
// bottom-right corners from those points, in canvas pixels. Equal anchors give a fixed size;
// distinct anchors stretch with the parent.
struct Layout {
  Vec2 anchorMin;
  Vec2 anchorMax;
  Vec2 offsetMin;
  Vec2 offsetMax;

  bool operator==(const Layout&) const = default;

  // The whole parent, less an equal margin on every side.
  static Layout Fill(float inset = 0.0f) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {inset, inset}, {-inset, -inset}};
  }
  // A fixed box whose top left is (x, y) from the parent's top left.
  static Layout Box(float x, float y, float width, float height) {
    return {{0.0f, 0.0f}, {0.0f, 0.0f}, {x, y}, {x + width, y + height}};
  }
  // A fixed box centred on the anchor point moved by (dx, dy).
  static Layout At(Vec2 anchor, float dx, float dy, float width, float height) {
    return {anchor,
            anchor,
            {dx - width / 2.0f, dy - height / 2.0f},
            {dx + width / 2.0f, dy + height / 2.0f}};
  }
  // A fixed box centred on the parent's centre moved by (dx, dy).
  static Layout Centered(float dx, float dy, float width, float height) {
    return At({0.5f, 0.5f}, dx, dy, width, height);
  }
  // A band across the parent's full width (less the inset), `top` pixels below its top edge.
  static Layout TopBand(float top, float height, float inset = 0.0f) {
    return {{0.0f, 0.0f}, {1.0f, 0.0f}, {inset, top}, {-inset, top + height}};
  }
  // A band across the parent's full width (less the inset), `bottom` pixels above its bottom.
  static Layout BottomBand(float bottom, float height, float inset = 0.0f) {
    return {{0.0f, 1.0f}, {1.0f, 1.0f}, {inset, -bottom - height}, {-inset, -bottom}};
  }

  // This layout's rectangle inside the parent's.
  Rect Resolve(const Rect& parent) const {
    const float left = parent.x + parent.width * anchorMin.x + offsetMin.x;
    const float top = parent.y + parent.height * anchorMin.y + offsetMin.y;
    const float right = parent.x + parent.width * anchorMax.x + offsetMax.x;
    const float bottom = parent.y + parent.height * anchorMax.y + offsetMax.y;
    return {left, top, right - left, bottom - top};
  }
};

}  // namespace engine::ui
