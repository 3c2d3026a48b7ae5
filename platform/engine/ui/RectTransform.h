#pragma once

#include "engine/Component.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

// Places its object on the canvas. Widgets draw and receive touches inside this rectangle.
class RectTransform : public Component {
 public:
  explicit RectTransform(Layout layout = Layout::Fill()) : layout_(layout) {}

  const Layout& layout() const { return layout_; }
  void SetLayout(const Layout& layout);
  // Gives the rectangle this size and keeps its centre where it is.
  void SetSize(Vec2 size);

  // The rectangle in canvas pixels, resolved against the nearest placed ancestor (the whole
  // canvas when there is none).
  Rect WorldRect() const;
  // The rectangle of any object: its own when placed, else its nearest placed ancestor's.
  static Rect RectOf(const GameObject& object);

 private:
  Layout layout_;
};

}  // namespace engine::ui
