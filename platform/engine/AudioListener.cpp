#include "engine/AudioListener.h"

#include <vector>

#include "engine/Scene.h"

namespace engine {

AudioListener* AudioListener::Main(Scene& scene) {
  std::vector<const GameObject*> stack{&scene.root()};
  while (!stack.empty()) {
    const GameObject* node = stack.back();
    stack.pop_back();
    // A listener whose object is on its way out no longer hears.
    if (!node->activeSelf() || node->isMarkedForDestruction()) continue;
    if (auto* listener = node->GetComponent<AudioListener>(); listener && listener->isEnabled())
      return listener;
    for (auto it = node->children().rbegin(); it != node->children().rend(); ++it)
      stack.push_back(it->get());
  }
  return nullptr;
}

}  // namespace engine
