#pragma once

#include "engine/AssetRegistry.h"

namespace glint {

// Base of every manager. The boot component forwards the lifecycle notices to each manager in
// its list; every default does nothing.
class HalvethSingleton : public engine::Asset {
 public:
  virtual void OnBegin() {}
  virtual void OnCreate() {}
  virtual void OnFrame() {}
  virtual void OnPause(bool /*pauseStatus*/) {}
  virtual void OnFocus(bool /*focusStatus*/) {}
  // Declared for completeness of the lifecycle; nothing forwards it.
  virtual void OnDeactivate() {}
  virtual void OnQuit() {}
};

}  // namespace glint
