#pragma once

#include <string>

#include "engine/AssetRegistry.h"
#include "engine/ObjectHandle.h"

namespace glint {

class MobileDebug;

// The console that the shared logging operations write to. The app owns one, so a new app
// starts with no console.
struct MobileDebugState : engine::Asset {
  // The console's line container; null once it is destroyed. Named as the shared fields of the
  // console are, apart from the component's own settings of the same names.
  engine::ObjectHandle m_debugContent;
  std::string m_textTemplate;
  bool canCreate = false;
  // The component whose container and template are in use.
  MobileDebug* console = nullptr;
  // A line is being written; a log line raised meanwhile is not mirrored into the console.
  bool writing = false;

  // The live app's state, or null when no app runs.
  static MobileDebugState* Find();
};

}  // namespace glint
