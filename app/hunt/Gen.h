#pragma once

#include <cstdint>

namespace glint {

// The generation a game belongs to. The numbers are stored, so they never change.
enum class Gen : std::int32_t { I = 0, II = 1, III = 2, IV = 3, V = 4, VI = 5, VII = 6 };

}  // namespace glint
