#pragma once

#include "engine/AssetRegistry.h"
#include "engine/Event.h"

namespace glint {

class RoutinesSingleton;

// The boot component's and the routine host's shared state. The app owns one, so a new app
// starts from scratch.
struct FrameState : engine::Asset {
  float loadValue = 0.0f;
  bool loginError = false;
  engine::Event<float> onLoadValueChanged;
  engine::Event<bool> onLoginError;
  engine::Event<bool> onLoginErrorReconnect;
  // A first sign-in that keeps failing: the loading screen offers to work offline, and the
  // user may take it for this run.
  bool workOfflineOffered = false;
  bool workingOffline = false;
  engine::Event<> onWorkOfflineOffered;
  RoutinesSingleton* routinesHost = nullptr;

  static FrameState& Current();
};

}  // namespace glint
