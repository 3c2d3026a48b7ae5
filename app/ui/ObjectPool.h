#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace glint {

// Reusable copies of one object template: hidden copies are handed out again instead of
// making new ones. The pool does not own its copies; they live in the scene under their parent.
class ObjectPool {
 public:
  // Makes `amount` hidden copies of the template under the parent.
  ObjectPool(std::string loadTemplate, engine::GameObject& parent, int amount, bool grow = false);

  // The first hidden copy, shown; when every copy is in use, a new one under the parent if the
  // pool may grow, else null.
  engine::GameObject* GetPooledObject(engine::GameObject& parent);
  // Hides every copy, so all can be handed out again.
  void Reset();

  std::string loadTemplate;

 private:
  // A hidden copy; null, with a log line, when the scene has no such template.
  engine::GameObject* MakeCopy(engine::GameObject& parent);

  int pooledAmount = 10;
  bool willGrow = true;
  std::vector<engine::GameObject*> pooledObjects;
};

}  // namespace glint
