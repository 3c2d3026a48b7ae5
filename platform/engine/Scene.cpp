/*
 * Holds the object tree under root_ and leads components through Awake, OnEnable, Start, updates,
 * OnDisable and OnDestroy. While a BuildScope is open, newly attached components are queued, and
 * they wake when the outermost scope closes. Destroy only marks an object; DestroyMarked later
 * runs the closing callbacks and frees it. Updates and broadcasts walk a cached list of enabled
 * components, which Enable and Disable declare stale.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(RoutineRunner& routines) : routines_(routines), root_(*this, "", nullptr) {}

Scene::~Scene() { DestroyAll(); }

void Scene::DestroyAll() {
  // From here on Enable does nothing, so a callback run during teardown cannot bring a component
  // back.
  tearingDown_ = true;
  for (auto& child : root_.children_) Destroy(*child);
  DestroyMarked();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  return (parent != nullptr ? *parent : root_).CreateChild(std::move(name));
}

GameObject* Scene::Find(std::string_view path) const { return root_.FindChild(path); }

void Scene::RegisterTemplate(std::string name, TemplateBuilder builder) {
  templates_[std::move(name)] = std::move(builder);
}

bool Scene::HasTemplate(std::string_view name) const {
  return templates_.find(name) != templates_.end();
}

GameObject* Scene::Instantiate(std::string_view templateName, GameObject* parent) {
  auto it = templates_.find(templateName);
  if (it == templates_.end()) return nullptr;
  // Opened before the object exists, so components the builder attaches wake only after it has
  // returned, or later still if this call is nested in another build.
  BuildScope scope(*this);
  GameObject& instance = CreateObject(std::string(templateName), parent);
  it->second(instance);
  return &instance;
}

void Scene::Destroy(GameObject& object) {
  // The root cannot be destroyed, and an object already marked is not queued twice.
  if (&object == &root_ || object.markedForDestruction_) return;
  object.MarkForDestruction();
  markedForDestruction_.push_back(&object);
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ > 0) return;
  // The queue is emptied before any callback, so a build started from an Awake collects its own
  // components.
  std::vector<Component*> built = std::exchange(scene_.pendingWake_, {});
  // Two passes: every component of the build is awake before the loop below enables the first one.
  for (Component* component : built) scene_.Wake(*component);
  for (Component* component : built) {
    const GameObject& owner = component->gameObject();
    // An Awake above may have deactivated its object or marked it for destruction.
    if (owner.ActiveInHierarchy() && !owner.isMarkedForDestruction()) scene_.Enable(*component);
  }
}

void Scene::OnComponentAttached(Component& component) {
  if (buildDepth_ > 0) {
    pendingWake_.push_back(&component);
    return;
  }
  Wake(component);
  if (component.gameObject().ActiveInHierarchy()) Enable(component);
}

void Scene::Wake(Component& component) {
  if (component.awoken_) return;
  component.awoken_ = true;
  component.Awake();
}

void Scene::Enable(Component& component) {
  if (component.enabled_ || !component.awoken_ || tearingDown_) return;
  component.enabled_ = true;
  activeStale_ = true;
  component.OnEnable();
  // Only a component that has not started is queued, so enabling it again later does not repeat
  // Start.
  if (!component.started_) pendingStart_.push_back(&component);
  MarkDirty();
}

void Scene::Disable(Component& component) {
  if (!component.enabled_) return;
  // Dropped before the callback, so a Disable call made from OnDisable returns at once.
  component.enabled_ = false;
  activeStale_ = true;
  routines_.StopAllOwnedBy(&component);
  component.OnDisable();
  MarkDirty();
}

void Scene::RunPendingStarts() {
  // A Start may enable further components; the loop runs their Start in this same call.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch = std::exchange(pendingStart_, {});
    for (Component* component : batch) {
      // A component disabled in the meantime is dropped here and queued again by its next Enable.
      // One queued twice starts once.
      if (!component->enabled_ || component->started_) continue;
      component->started_ = true;
      component->Start();
    }
  }
}

std::vector<Component*> Scene::ActiveComponents() const {
  std::vector<Component*> active;
  std::vector<const GameObject*> stack{&root_};
  while (!stack.empty()) {
    const GameObject* node = stack.back();
    stack.pop_back();
    // An inactive object hides its whole subtree, as its children are never pushed.
    if (!node->activeSelf_) continue;
    for (const auto& component : node->components_)
      if (component->enabled_) active.push_back(component.get());
    // Pushed in reverse so the stack yields them in order: for children A and B, A and its subtree
    // come before B.
    for (auto it = node->children_.rbegin(); it != node->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  // The stable sort keeps tree order among equals: orders 0, -5, 0 become -5 and then the two
  // zeros as they stood.
  std::stable_sort(active.begin(), active.end(), [](const Component* a, const Component* b) {
    return a->executionOrder < b->executionOrder;
  });
  return active;
}

void Scene::ForEachActive(const std::function<void(Component&)>& action) {
  // The list only changes when a component is enabled or disabled, so most frames reuse it. A
  // step that runs inside another keeps the outer one's list intact and takes its own.
  if (walking_ > 0 && activeStale_) {
    for (Component* component : ActiveComponents())
      if (component->enabled_) action(*component);
    return;
  }
  if (activeStale_) {
    active_ = ActiveComponents();
    activeStale_ = false;
  }
  // The destructor lowers the depth even when an action throws.
  struct Walk {
    int& depth;
    ~Walk() { --depth; }
  } walk{++walking_};
  // Objects are only destroyed at the end of a frame, so the list stays valid while it runs.
  const std::size_t count = active_.size();
  // The flag is tested again because an earlier action in this walk may have disabled the
  // component.
  for (std::size_t i = 0; i < count; ++i)
    if (active_[i]->enabled_) action(*active_[i]);
}

void Scene::RunUpdates() {
  ForEachActive([](Component& component) {
    // A component enabled since the last RunPendingStarts gets no Update until its Start has been
    // called.
    if (component.started_) component.Update();
  });
}

void Scene::BroadcastPause(bool paused) {
  ForEachActive([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::BroadcastFocus(bool focused) {
  ForEachActive([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::BroadcastQuit() {
  ForEachActive([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::DestroyMarked() {
  // The callbacks below may mark more objects, so this repeats until none are left.
  while (!markedForDestruction_.empty()) {
    std::vector<GameObject*> marked = std::exchange(markedForDestruction_, {});
    // Only the topmost marked objects; their subtrees go with them.
    std::vector<GameObject*> tops;
    // If A and its child B are both marked, only A is kept, and B is freed with it.
    for (GameObject* object : marked) {
      bool ancestorMarked = false;
      for (GameObject* up = object->parent_; up != nullptr; up = up->parent_)
        ancestorMarked = ancestorMarked || up->markedForDestruction_;
      if (!ancestorMarked) tops.push_back(object);
    }
    for (GameObject* object : tops) {
      if (object->ActiveInHierarchy()) object->PropagateDisable();
      std::vector<GameObject*> subtree{object};
      // The list grows while it is walked, parents before children, so it is read by index:
      // push_back may move its storage.
      for (std::size_t i = 0; i < subtree.size(); ++i)
        for (auto& child : subtree[i]->children_) subtree.push_back(child.get());
      for (GameObject* node : subtree) {
        for (auto& component : node->components_) {
          Disable(*component);
          // Both queues hold plain pointers, which must go before the component is freed.
          std::erase(pendingStart_, component.get());
          std::erase(pendingWake_, component.get());
          // A component that never had its Awake gets no OnDestroy either.
          if (component->awoken_) component->OnDestroy();
        }
      }
      GameObject* parent = object->parent_;
      // Frees the object at the end of this pass, after its subtree's callbacks have run.
      std::unique_ptr<GameObject> detached = parent->DetachChild(*object);
    }
    MarkDirty();
  }
}

}  // namespace engine
