#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "automation/LaunchOptions.h"
#include "engine/Platform.h"

namespace glint {

// Whether a wall-clock start given on the command line is read in UTC (the headless clock
// runs in UTC) or in the machine's own time zone.
enum class ClockZone { Utc, Local };

// The instant of a wall-clock start, or none when the clock cannot hold it (its range spans
// some 584 years around 1970) or the time zone has no such local time.
std::optional<std::chrono::system_clock::time_point> StartClockTime(const StartClock& clock,
                                                                    ClockZone zone);

// The device facts of this run: the identifier from the options or kept in the data folder,
// the build's version, the data folder, and the culture of the options' language or else the
// platform's own.
engine::DeviceFacts BuildDeviceFacts(const LaunchOptions& options,
                                     const std::filesystem::path& dataFolder,
                                     engine::Culture platformCulture);

// The preferences store in the data folder, or an in-memory one when there is no folder.
std::shared_ptr<engine::Preferences> OpenPreferences(const std::filesystem::path& dataFolder);

}  // namespace glint
