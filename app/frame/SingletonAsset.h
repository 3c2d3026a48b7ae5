#pragma once

#include <cstdint>

#include "engine/Engine.h"
#include "frame/HalvethSingleton.h"

namespace glint {

// A manager reached through its class: Instance() is the one loaded object of class T in the
// live app, or null when none is loaded. Nothing is ever created here.
template <typename T>
class SingletonAsset : public HalvethSingleton {
 public:
  static T* Instance() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return nullptr;
    // The cache belongs to one engine; a new app looks again.
    if (_instance != nullptr && _engineGeneration == engine->generation()) return _instance;
    _instance = engine->assets().FindFirst<T>();
    _engineGeneration = engine->generation();
    return _instance;
  }

 protected:
  bool isLoaded = false;

 private:
  static inline T* _instance = nullptr;
  static inline std::uint64_t _engineGeneration = 0;
};

}  // namespace glint
