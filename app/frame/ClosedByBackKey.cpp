#include "frame/ClosedByBackKey.h"

#include "engine/GameObject.h"

namespace glint {

ClosedByBackKey* ClosedByBackKey::Topmost(const engine::GameObject& root) {
  // Children are drawn after their parent and in order, so the last one found lies on top.
  for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
    const engine::GameObject& object = **child;
    if (!object.activeSelf() || object.isMarkedForDestruction()) continue;
    if (ClosedByBackKey* found = Topmost(object)) return found;
    if (ClosedByBackKey* own = object.GetComponent<ClosedByBackKey>()) return own;
  }
  return nullptr;
}

}  // namespace glint
