#pragma once

#include <chrono>

namespace engine {

// A date and time as the device's clock shows it, in its own time zone.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

// The instant in the time zone the operating system is set to.
LocalTime SystemLocalTime(std::chrono::system_clock::time_point instant);

}  // namespace engine
