/*
 * Looks the shared state up among the engine's assets on each call; it must be registered before
 * the first call, since the result is dereferenced.
 */
#include "hunt/HuntScreenState.h"

#include <cassert>

#include "engine/Engine.h"

namespace glint {

HuntScreenState& HuntScreenState::Current() {
  HuntScreenState* state = engine::Engine::Current().assets().FindFirst<HuntScreenState>();
  assert(state != nullptr && "the app registers its hunt screen state");
  return *state;
}

}  // namespace glint
