#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chains/ChainManager.h"

namespace glint {

class ShinyManager;

// Encounters per hour over a hunt of that many seconds; none for a hunt with no time yet.
std::optional<double> EncountersPerHour(long long encounters, long long seconds);

// A saved chain's rate, from its duration as the chain list shows it; none when that text is
// not a duration or is no time at all.
std::optional<double> ChainEncountersPerHour(const ChainManager::UserData::ChainData& chain);

// A rate with one decimal in the device's number writing ("12.3", "12,3"), or "-" for none.
std::string RateText(std::optional<double> rate, std::string_view decimalSeparator);

// The encounters and chains of one game or one method over all saved chains.
struct ChainTotal {
  std::string name;
  long long encounters = 0;
  int chains = 0;

  bool operator==(const ChainTotal&) const = default;
};

// The most encounters first; ties by name. Methods are counted by name over every game.
std::vector<ChainTotal> TotalsByGame(const std::vector<ChainManager::UserData::ChainData>& chains,
                                     const ShinyManager& games);
std::vector<ChainTotal> TotalsByMethod(const std::vector<ChainManager::UserData::ChainData>& chains,
                                       const ShinyManager& games);

}  // namespace glint
