#pragma once

#include <string>
#include <string_view>

#include "hunt/HuntDetails.h"

namespace glint {

// The language table's sentence with "*phase*" replaced by the phase the hunt is in and
// "*total*" by the encounters over all its phases.
std::string PhaseText(std::string_view languageText, const HuntDetails& details, int chain);

// The ended phases, one a line: the number, the encounters, the name when it has one, and when
// it ended: "1: 120 (Zubat) 3/1/26 10:00 AM".
std::string PhaseListText(const HuntDetails& details);

}  // namespace glint
