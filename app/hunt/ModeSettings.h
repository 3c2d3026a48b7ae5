#pragma once

#include <string>

namespace glint {

// The authored part of a hunting method: its display name and the flags that tell the hunt
// state and the hunt screen which of its operations apply.
struct ModeSettings {
  std::string name;
  bool modifiesPerecentage = true;
  bool modifiesChain = false;
  bool modifiesIVs = false;
  bool modifiesHA = false;
};

}  // namespace glint
