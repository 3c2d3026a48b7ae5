#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, children, components and an active flag.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name, GameObject* parent);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  GameObject* parent() const { return parent_; }
  Scene& scene() const { return *scene_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The path from the root, such as "Menus/MainMenu/GameUI".
  std::string Path() const;

  bool activeSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool isMarkedForDestruction() const { return markedForDestruction_; }
  // Expires when the object is destroyed; ObjectHandle keeps it.
  std::weak_ptr<GameObject> lifetime() const { return lifetime_; }

  GameObject& CreateChild(std::string name);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }

  template <typename T>
  T* GetComponentInChildren() const {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // A direct child by name, or a descendant by a path "A/B/C".
  GameObject* FindChild(std::string_view path) const;
  // The first descendant, depth first, with this name.
  GameObject* FindDescendant(std::string_view name) const;

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component);
  void PropagateEnable();
  void PropagateDisable();
  void MarkForDestruction();
  std::unique_ptr<GameObject> DetachChild(GameObject& child);

  Scene* scene_;
  std::string name_;
  GameObject* parent_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool markedForDestruction_ = false;
  // Owns nothing (its deleter does nothing): it only lets weak references see the object go.
  std::shared_ptr<GameObject> lifetime_;
};

}  // namespace engine
