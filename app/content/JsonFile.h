#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace glint {

// Reads an authored JSON file whole; throws ContentError when it is missing, unreadable or not
// valid JSON.
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

}  // namespace glint
