#pragma once

#include <string>

namespace glint {

class Mode;

// A method's name in the selected language; empty for no method. Records keep the name the
// games file gives it.
std::string ShownModeName(const Mode* mode);

}  // namespace glint
