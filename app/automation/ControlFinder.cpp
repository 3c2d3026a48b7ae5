/*
 * Finds a scene object by the tail of its path and tells whether it is shown and usable.
 * FindControl walks the tree below the scene's root, testing each active object by name and then
 * visibility before going into its children. Usability is no part of the search, so a control that
 * is found may still refuse input.
 */
#include "automation/ControlFinder.h"

#include "engine/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/PointerTarget.h"

namespace glint {

namespace {

// Matches from the last segment upwards: for "GameUI/chain1" the object must be named chain1 and
// its parent GameUI. The root, having no parent, never matches a segment.
bool PathEndsWith(const engine::GameObject& object, std::string_view name) {
  const engine::GameObject* node = &object;
  while (!name.empty()) {
    if (node == nullptr || node->parent() == nullptr) return false;
    const std::size_t slash = name.rfind('/');
    const std::string_view segment =
        slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (node->name() != segment) return false;
    name = slash == std::string_view::npos ? std::string_view() : name.substr(0, slash);
    node = node->parent();
  }
  return true;
}

engine::GameObject* Search(engine::GameObject& object, std::string_view name) {
  for (const auto& child : object.children()) {
    // Skips the whole subtree, as nothing below an inactive object is active in the hierarchy. A
    // match that is merely faded out does not end the search.
    if (!child->activeSelf()) continue;
    if (PathEndsWith(*child, name) && IsShown(*child)) return child.get();
    if (engine::GameObject* found = Search(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

bool IsShown(const engine::GameObject& object) {
  return object.ActiveInHierarchy() && !object.isMarkedForDestruction() &&
         engine::ui::Group::EffectiveAlpha(object) > 0.0f;
}

bool IsUsable(const engine::GameObject& object) {
  const auto* target = object.GetComponent<engine::ui::PointerTarget>();
  return target != nullptr && target->isEnabled() && target->IsInteractable();
}

engine::GameObject* FindControl(engine::Scene& scene, std::string_view name) {
  // An empty name would match the first shown object, since PathEndsWith has no segment left to
  // refuse.
  if (name.empty()) return nullptr;
  return Search(scene.root(), name);
}

}  // namespace glint
