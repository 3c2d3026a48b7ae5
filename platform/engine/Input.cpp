/*
 * Replaces the key state each frame, including whatever was consumed before.
 */
#include "engine/Input.h"

#include "engine/Platform.h"

namespace engine {

void Input::BeginFrame(const FrameInput& input) {
  backKeyDown_ = input.backKey;
  debugKeyDown_ = input.debugKey;
  keys_ = input.keys;
}

}  // namespace engine
