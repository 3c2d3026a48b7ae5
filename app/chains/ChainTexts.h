#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/LocalTime.h"

namespace glint {

// A hunt duration as hours, minutes and seconds of two digits each, led by the whole days and
// a full stop from one day on: "00:00:59", "1.00:00:00".
std::string DurationText(long long seconds);

// The seconds of a duration DurationText wrote, or none for a text of another shape.
std::optional<long long> ParseDurationText(std::string_view text);

// The name typed for a chain without the characters a chain name never keeps: the double
// quote, the apostrophe, the full stop and the underscore.
std::string FilterChainName(std::string_view typed);

// Now, as the device's culture writes a short date, a space and a short time.
std::string SaveDateText();
// The same for any local date and time.
std::string DateTextAt(engine::LocalTime time);

}  // namespace glint
