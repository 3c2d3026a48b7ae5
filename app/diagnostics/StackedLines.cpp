#include "diagnostics/StackedLines.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace glint {

namespace {
// Moves the box so its top offset is `top`, keeping its height. Only a real move touches the
// layout, so a still stack costs no redraw.
void MoveTopTo(engine::ui::RectTransform& placed, float top) {
  engine::ui::Layout layout = placed.layout();
  const float shift = top - layout.offsetMin.y;
  if (shift == 0.0f) return;
  layout.offsetMin.y += shift;
  layout.offsetMax.y += shift;
  placed.SetLayout(layout);
}
}  // namespace

void StackedLines::Awake() {
  if (auto* own = gameObject().GetComponent<engine::ui::RectTransform>())
    restingLayout_ = own->layout();
}

void StackedLines::Update() {
  float stackHeight = 0.0f;
  for (const auto& child : gameObject().children()) {
    auto* line = child->GetComponent<engine::ui::RectTransform>();
    if (line == nullptr || child->isMarkedForDestruction()) continue;
    const float height = line->layout().offsetMax.y - line->layout().offsetMin.y;
    MoveTopTo(*line, stackHeight);
    stackHeight += height;
  }
  auto* own = gameObject().GetComponent<engine::ui::RectTransform>();
  if (own == nullptr || gameObject().parent() == nullptr) return;
  const float room =
      restingLayout_.Resolve(engine::ui::RectTransform::RectOf(*gameObject().parent())).height;
  MoveTopTo(*own, restingLayout_.offsetMin.y - std::max(0.0f, stackHeight - room));
}

}  // namespace glint
