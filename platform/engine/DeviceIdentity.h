#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The device's unique identifier: made once at random and kept in the data folder, so the
// same installation always signs in as the same device. The file is written whole or not at
// all; one that holds no identifier (left empty or cut short by an older version) is replaced,
// after being kept aside when it held anything.
std::string LoadOrCreateDeviceIdentifier(const std::filesystem::path& dataFolder);

}  // namespace engine
