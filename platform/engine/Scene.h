#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RoutineRunner.h"

namespace engine {

// Builds a screen or row from scratch on the given fresh object.
using TemplateBuilder = std::function<void(GameObject& root)>;

// The scene tree and the lifecycle bookkeeping of its components.
class Scene {
 public:
  explicit Scene(RoutineRunner& routines);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  GameObject& root() { return root_; }
  RoutineRunner& routines() { return routines_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A root object by name, or a path from the root "A/B".
  GameObject* Find(std::string_view path) const;

  void RegisterTemplate(std::string name, TemplateBuilder builder);
  bool HasTemplate(std::string_view name) const;
  // Creates an instance named like the template under the parent; its components wake only
  // after the whole instance is built. Null when no template has the name.
  GameObject* Instantiate(std::string_view templateName, GameObject* parent);

  // Marks the object and its subtree; they are destroyed at the end of the frame.
  void Destroy(GameObject& object);
  // Destroys every object now, with the full lifecycle; the scene then takes no new life.
  void DestroyAll();

  // Frame steps.
  void RunPendingStarts();
  void RunUpdates();
  void DestroyMarked();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  // Something visible changed since the last render.
  void MarkDirty() { dirty_ = true; }
  bool ConsumeDirty() { return std::exchange(dirty_, false); }

  // Nested object creation keeps components asleep until the outermost build ends.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

 private:
  friend class GameObject;
  void OnComponentAttached(Component& component);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  // Enabled components in update order: by execution order, then depth first.
  std::vector<Component*> ActiveComponents() const;
  void ForEachActive(const std::function<void(Component&)>& action);

  RoutineRunner& routines_;
  GameObject root_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::vector<Component*> pendingWake_;
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> markedForDestruction_;
  std::vector<Component*> active_;
  bool activeStale_ = true;
  int walking_ = 0;
  int buildDepth_ = 0;
  bool dirty_ = true;
  bool tearingDown_ = false;
};

}  // namespace engine
