#include "ui/ObjectPool.h"

#include "engine/Log.h"
#include "engine/Scene.h"

namespace glint {

ObjectPool::ObjectPool(std::string loadTemplate, engine::GameObject& parent, int amount, bool grow)
    : loadTemplate(std::move(loadTemplate)), pooledAmount(amount), willGrow(grow) {
  for (int i = 0; i < pooledAmount; ++i)
    if (engine::GameObject* copy = MakeCopy(parent)) pooledObjects.push_back(copy);
}

engine::GameObject* ObjectPool::GetPooledObject(engine::GameObject& parent) {
  // A copy counts as in use when it is shown itself, whatever its parent shows, so a pool
  // under a hidden list still hands out distinct copies.
  for (engine::GameObject* object : pooledObjects) {
    if (object->activeSelf()) continue;
    object->SetActive(true);
    return object;
  }
  if (!willGrow) return nullptr;
  engine::GameObject* copy = MakeCopy(parent);
  if (copy == nullptr) return nullptr;
  pooledObjects.push_back(copy);
  copy->SetActive(true);
  return copy;
}

void ObjectPool::Reset() {
  for (engine::GameObject* object : pooledObjects)
    if (object->activeSelf()) object->SetActive(false);
}

engine::GameObject* ObjectPool::MakeCopy(engine::GameObject& parent) {
  engine::Scene& scene = parent.scene();
  // Hidden before its components wake, so a copy in reserve never starts.
  engine::Scene::BuildScope build(scene);
  engine::GameObject* copy = scene.Instantiate(loadTemplate, &parent);
  if (copy == nullptr) {
    engine::LogError("The pool finds no template \"" + loadTemplate + "\"");
    return nullptr;
  }
  copy->SetActive(false);
  return copy;
}

}  // namespace glint
