/*
 * Finds the frame state among the current engine's assets on each call and caches nothing, so a
 * new engine brings its own.
 */
#include "frame/FrameState.h"

#include <cassert>

#include "engine/Engine.h"

namespace glint {

FrameState& FrameState::Current() {
  FrameState* state = engine::Engine::Current().assets().FindFirst<FrameState>();
  assert(state != nullptr && "the app registers its frame state");
  return *state;
}

}  // namespace glint
