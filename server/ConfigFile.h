#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

// One `NAME = VALUE` line of the settings file, NAME being a long option without its dashes.
using ConfigSetting = std::pair<std::string, std::string>;

// The file's settings in order; blank lines and lines starting with # are skipped. Empty,
// with the file, line and reason in `error`, when the file cannot be read or a line is not a
// setting.
std::optional<std::vector<ConfigSetting>> ReadConfigFile(const std::filesystem::path& file,
                                                         std::string& error);

}  // namespace server
