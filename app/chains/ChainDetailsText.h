#pragma once

#include <string>

#include "hunt/HuntDetails.h"

namespace glint {

class Mode;

// The lines a saved chain's details add under its date and duration, in the current language:
// its target, its Custom odds when its method is the Custom one, its phases with the total of the
// hunt (the chain's count is its last phase's) and its notes, each only when it has them.
std::string ChainDetailsText(const HuntDetails& details, const Mode* mode, int chain);

}  // namespace glint
