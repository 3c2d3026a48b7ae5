#pragma once

#include <string>

namespace glint {

class Mode;

// A method's name in the selected language; empty for no method. Records keep the name the
// games file gives it.
std::string ShownModeName(const Mode* mode);

// The same for a method known by its stored name.
std::string ShownMethodName(const std::string& storedName);

}  // namespace glint
