/*
 * Asks the input each frame and flips the MobileDebug beside it, if there is one.
 */
#include "screens/DebugKeyToggle.h"

#include "diagnostics/MobileDebug.h"
#include "engine/Engine.h"

namespace glint {

void DebugKeyToggle::Update() {
  if (!engine::Engine::Current().input().debugKeyDown()) return;
  if (auto* console = gameObject().GetComponent<MobileDebug>()) console->EnableOrDisable();
}

}  // namespace glint
