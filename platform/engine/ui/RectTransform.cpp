/*
 * Resolves layouts into canvas rectangles by climbing the parents on each request. WorldRect and
 * RectOf call each other up the tree until the canvas is reached, so a changed ancestor shows in
 * the next result.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine::ui {

void RectTransform::SetLayout(const Layout& layout) {
  layout_ = layout;
  scene().MarkDirty();
}

void RectTransform::SetSize(Vec2 size) {
  const Rect parent = gameObject().parent() != nullptr ? RectOf(*gameObject().parent())
                                                       : Engine::Current().ui().canvasRect();
  const Vec2 center = layout_.Resolve(parent).center();
  const Vec2 anchorMinPoint{parent.x + parent.width * layout_.anchorMin.x,
                            parent.y + parent.height * layout_.anchorMin.y};
  const Vec2 anchorMaxPoint{parent.x + parent.width * layout_.anchorMax.x,
                            parent.y + parent.height * layout_.anchorMax.y};
  // The anchors stay, so the offsets are worked out again from each anchor point. In a parent 100
  // wide with anchors 0 and 1 and offsets 10 and -10, the centre is 50; a width of 40 gives
  // offsets 30 and -30.
  layout_.offsetMin = center - size * 0.5f - anchorMinPoint;
  layout_.offsetMax = center + size * 0.5f - anchorMaxPoint;
  scene().MarkDirty();
}

Rect RectTransform::WorldRect() const {
  const GameObject* parent = gameObject().parent();
  // The search starts at the parent, because RectOf on this object would come straight back here.
  const Rect parentRect = parent != nullptr ? RectOf(*parent) : Engine::Current().ui().canvasRect();
  return layout_.Resolve(parentRect);
}

Rect RectTransform::RectOf(const GameObject& object) {
  for (const GameObject* node = &object; node != nullptr; node = node->parent())
    if (const auto* placed = node->GetComponent<RectTransform>()) return placed->WorldRect();
  return Engine::Current().ui().canvasRect();
}

}  // namespace engine::ui
