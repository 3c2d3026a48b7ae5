#pragma once

#include <filesystem>

namespace glint {

// Where the authored data is: beside an installed program in `../share/glint/content`, or,
// for a program run from its build folder, the source tree's `content/`.
std::filesystem::path ContentFolder();

}  // namespace glint
