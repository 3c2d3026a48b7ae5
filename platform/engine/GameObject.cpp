/*
 * Implements the scene tree's nodes: each owns its children and components and points back to its
 * parent and scene. Changes to activity and structure start here, while the scene is told to
 * redraw and to enable, disable or register components. A node's effective state depends on its
 * ancestors, so it is computed by walking up rather than stored.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, GameObject* parent)
    : scene_(&scene),
      name_(std::move(name)),
      parent_(parent),
      lifetime_(this, [](GameObject*) {}) {}

// Handles read null before the children and components go, so none of their teardown reaches
// this object through one.
GameObject::~GameObject() { lifetime_.reset(); }

// A root with an empty name adds nothing: under it, "Menus" has the path "Menus", without a
// leading slash.
std::string GameObject::Path() const {
  if (parent_ == nullptr) return name_;
  const std::string parentPath = parent_->Path();
  return parentPath.empty() ? name_ : parentPath + "/" + name_;
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* node = this; node != nullptr; node = node->parent_)
    if (!node->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Compared before and after the change, because the own flag may not matter: under an inactive
  // parent both are false, and no component is enabled or disabled.
  const bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  const bool isActive = ActiveInHierarchy();
  scene_->MarkDirty();
  if (wasActive == isActive) return;
  if (isActive)
    PropagateEnable();
  else
    PropagateDisable();
}

GameObject& GameObject::CreateChild(std::string name) {
  children_.push_back(std::make_unique<GameObject>(*scene_, std::move(name), this));
  scene_->MarkDirty();
  return *children_.back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  // The owner is set before the scene hears of the component, so it can already reach its object.
  // The reference is taken before the move empties the pointer.
  component->gameObject_ = this;
  Component& attached = *component;
  components_.push_back(std::move(component));
  scene_->OnComponentAttached(attached);
}

void GameObject::PropagateEnable() {
  // Indexed, with the size read again on each pass, so the loop stays valid if enabling appends a
  // component. A child switched off by its own flag keeps its whole subtree out.
  for (std::size_t i = 0; i < components_.size(); ++i) scene_->Enable(*components_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->PropagateEnable();
}

void GameObject::PropagateDisable() {
  for (std::size_t i = 0; i < components_.size(); ++i) scene_->Disable(*components_[i]);
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->PropagateDisable();
}

// Only flags the subtree; nothing is freed here.
void GameObject::MarkForDestruction() {
  markedForDestruction_ = true;
  for (auto& child : children_) child->MarkForDestruction();
}

// Ownership passes to the caller, so dropping the result destroys the subtree. Null when the
// object is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& candidate) { return candidate.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<GameObject> detached = std::move(*it);
  children_.erase(it);
  return detached;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    // For "A/B" the segment is "A" and "B" remains. The first child of that name is final: if it
    // has no "B", a later sibling also called "A" is not tried.
    const std::string_view segment = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == segment) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  // An empty path never leaves this node and gives null.
  return node == this ? nullptr : const_cast<GameObject*>(node);
}

GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (GameObject* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

}  // namespace engine
