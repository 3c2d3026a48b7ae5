#pragma once

#include <string>
#include <string_view>

#include "engine/LocalTime.h"

namespace engine {

// A local date and time written with a date pattern (such as a culture's short date pattern)
// in the words and digits of the given locale.
std::string FormatLocalTime(LocalTime time, std::string_view pattern, std::string_view localeName);

}  // namespace engine
