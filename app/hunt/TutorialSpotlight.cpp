/*
 * Frames the controls a tutorial page points at. FindHole looks up the target names in the scene
 * and joins their rectangles into one padded hole, and Place lays four boxes around it and a pane
 * over it. Start does this once, and Update repeats the search and lays the boxes out again only
 * when the hole has changed.
 */
#include "hunt/TutorialSpotlight.h"

#include <algorithm>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace glint {

namespace {

using engine::GameObject;
using engine::ui::Rect;

// Room between the controls and the edge of the hole.
constexpr float kRoom = 12.0f;

// An object counts as being within itself, so the page is skipped along with its descendants.
bool Within(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* node = &object; node != nullptr; node = node->parent())
    if (node == &ancestor) return true;
  return false;
}

// The first shown object of that name, depth first, outside the page.
const GameObject* FindShown(const GameObject& from, const std::string& name,
                            const GameObject& page) {
  for (const auto& child : from.children()) {
    // Skipping a child drops its whole subtree, so a control under a hidden parent is not found.
    if (!child->activeSelf() || child->isMarkedForDestruction() || Within(*child, page) ||
        engine::ui::Group::EffectiveAlpha(*child) <= 0.0f)
      continue;
    if (child->name() == name) return child.get();
    if (const GameObject* found = FindShown(*child, name, page)) return found;
  }
  return nullptr;
}

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

}  // namespace

void TutorialSpotlight::Start() {
  const std::optional<Rect> hole = FindHole();
  // The page still reads well over a veil without a hole.
  if (!hole)
    engine::LogWarning("The tutorial page " + gameObject().Path() + " finds none of its controls");
  hole_ = hole.value_or(Rect{});
  Place(hole_);
}

// Targets can move, appear or vanish while the page is open, hence the repeated search. A missing
// target is not logged here, which would repeat on every update.
void TutorialSpotlight::Update() {
  const Rect hole = FindHole().value_or(Rect{});
  if (hole == hole_) return;
  hole_ = hole;
  Place(hole_);
}

std::optional<Rect> TutorialSpotlight::FindHole() const {
  std::optional<Rect> found;
  // Names without a shown object are passed over, so the hole covers whichever targets are found.
  for (const std::string& name : fields_.targets) {
    const GameObject* target = FindShown(scene().root(), name, gameObject());
    if (target == nullptr) continue;
    const Rect rect = engine::ui::RectTransform::RectOf(*target);
    found = found ? Union(*found, rect) : rect;
  }
  if (!found) return std::nullopt;
  // Padding goes on all sides: a control at (50, 200) sized 100 by 40 gives a hole at (38, 188)
  // sized 124 by 64.
  return Rect{found->x - kRoom, found->y - kRoom, found->width + 2 * kRoom,
              found->height + 2 * kRoom};
}

void TutorialSpotlight::Place(const Rect& hole) {
  const Rect page = engine::ui::RectTransform::RectOf(gameObject());
  // Boxes are placed from the page's top left.
  const float x = hole.x - page.x;
  const float y = hole.y - page.y;
  auto box = [](engine::ui::RectTransform* side, float left, float top, float width, float height) {
    // A hole reaching past the page's edge would give a negative size, which becomes 0.
    side->SetLayout(
        engine::ui::Layout::Box(left, top, std::max(0.0f, width), std::max(0.0f, height)));
  };
  // Top and bottom span the full width, while left and right fill only the hole's height, so the
  // boxes don't overlap. On a page 1080 wide at x 0, a hole at x 38 and 124 wide leaves 38 on the
  // left and 918 on the right.
  box(fields_.top, 0, 0, page.width, y);
  box(fields_.bottom, 0, y + hole.height, page.width, page.height - y - hole.height);
  box(fields_.left, 0, y, x, hole.height);
  box(fields_.right, x + hole.width, y, page.width - x - hole.width, hole.height);
  box(fields_.pane, x, y, hole.width, hole.height);
}

}  // namespace glint
