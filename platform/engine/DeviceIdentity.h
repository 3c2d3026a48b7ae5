#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The device's unique identifier: made once at random and kept in the data folder, so the
// same installation always signs in as the same device.
std::string LoadOrCreateDeviceIdentifier(const std::filesystem::path& dataFolder);

}  // namespace engine
