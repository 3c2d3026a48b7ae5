#pragma once

#include <string>

namespace glint {

// One screen template in the screens catalogue: the template's name, which is the screen's
// name, and whether its instance is kept and reused (retained) or destroyed when closed.
struct ObjectInfo {
  bool dontDestroy = true;
  std::string obj;
};

}  // namespace glint
