#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The instant as ISO 8601 in UTC to the second: "2027-01-02T22:34:05Z".
std::string UtcMomentText(std::chrono::system_clock::time_point instant);

// The instant UtcMomentText wrote; none for any other text, an empty one included.
std::optional<std::chrono::system_clock::time_point> ParseUtcMoment(std::string_view text);

}  // namespace engine
