#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "persistence/legacy/GameData.h"
#include "persistence/legacy/GameData_1_3.h"

namespace glint::test {

// Members in the order they were written.
using Json = nlohmann::ordered_json;

// The files a real .NET serialiser wrote, in tests/data/legacy, by name without ".dat".
std::filesystem::path FixturePath(const std::string& name);
std::vector<std::uint8_t> FixtureBytes(const std::string& name);
// The values written beside each file.
Json FixtureJson(const std::string& name);

// A record with its members under their names in the file, in declaration order, null texts and
// a null array as null; the form of the fixtures' "members".
Json ToJson(const GameData_1_3& record);
Json ToJson(const GameData& record);

}  // namespace glint::test
