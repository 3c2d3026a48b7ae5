/*
 * Looks the state up among the current engine's assets on each call and caches nothing.
 */
#include "diagnostics/MobileDebugState.h"

#include "engine/Engine.h"

namespace glint {

MobileDebugState* MobileDebugState::Find() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  return engine != nullptr ? engine->assets().FindFirst<MobileDebugState>() : nullptr;
}

}  // namespace glint
