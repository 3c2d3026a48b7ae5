#pragma once

#include "engine/AssetRegistry.h"

namespace glint {

class GameModeUI;

// The hunt screen's shared state. The app owns one, so a new app starts with no header.
struct HuntScreenState : engine::Asset {
  // The live header; a later one destroys itself while this is set.
  GameModeUI* header = nullptr;

  static HuntScreenState& Current();
};

}  // namespace glint
