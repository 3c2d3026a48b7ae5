#pragma once

#include <optional>
#include <string_view>

namespace glint {

// The seconds of a hunt time typed as hours, minutes and seconds, "HH:MM:SS", the hours of any
// length ("36:00:00") and the minutes and seconds below 60; also as a duration is shown from a
// day on ("1.12:00:00"). None for any other text, or a time past the largest duration kept.
std::optional<int> ParseHuntTime(std::string_view text);

}  // namespace glint
