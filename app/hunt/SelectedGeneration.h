#pragma once

#include "hunt/Gen.h"

namespace glint {

// Stands for a generation outside I to VII; the methods give it the odds of the newest ones.
inline constexpr Gen kUnknownGeneration = static_cast<Gen>(-1);

// The generation of the game selected in the hunt state, or kUnknownGeneration when no game is
// selected.
Gen SelectedGeneration();

}  // namespace glint
