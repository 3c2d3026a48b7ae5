#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "hunt/ModeSettings.h"

namespace glint::test {

// Builds games-file text for tests, one entry at a time.
nlohmann::json MethodEntry(std::string_view className, const ModeSettings& settings);
// A method whose display name is its class name, with the default flags.
nlohmann::json MethodEntry(std::string_view className);
nlohmann::json GameEntry(std::string_view name, std::string_view generation, int gameID,
                         int gamePositionOrder, std::vector<nlohmann::json> modes);
std::string GamesFileText(std::vector<nlohmann::json> games);
// Seven games, one per generation, each game's identity being its generation's number.
std::string OneGamePerGeneration();
// Three games whose cycle order differs from their identities:
// Alpha (identity 0, position 0): "Wild", "Swaps" (wraps the counter), "Chains";
// Beta (identity 1, position 2): "Wild", "Plain swaps" (a swap method without the counter rule);
// Gamma (identity 2, position 1): "Soft Reset".
std::string ThreeGames();

}  // namespace glint::test
