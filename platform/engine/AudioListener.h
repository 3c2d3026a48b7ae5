#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

class Scene;

// Marks the object that hears the app, as the main camera does in a 3-D scene: sources that
// belong to the app as a whole live on it. The first active listener, depth first, is the main
// one.
class AudioListener : public Component {
 public:
  // Null when the scene has no active listener.
  static AudioListener* Main(Scene& scene);

  void OnDestroy() override { onDestroyed(); }

  // Raised when the listener's object is destroyed, so holders of its sources let go of them.
  Event<> onDestroyed;
};

}  // namespace engine
