#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chains/ChainManager.h"
#include "hunt/Gen.h"

namespace glint {

class Mode;
class ShinyManager;

// Encounters per hour over a hunt of that many seconds; none for a hunt with no time yet.
std::optional<double> EncountersPerHour(long long encounters, long long seconds);

// A saved chain's rate, from its duration as the chain list shows it; none when that text is
// not a duration or is no time at all.
std::optional<double> ChainEncountersPerHour(const ChainManager::UserData::ChainData& chain);

// A rate with one decimal in the device's number writing ("12.3", "12,3"), or "-" for none.
std::string RateText(std::optional<double> rate, std::string_view decimalSeparator);

// The luck measure: the chance of having met the shiny within that many encounters at the
// method's odds in a game of that generation, 1 - prod(1 - p_i) over the counter values walked
// through; none for no method or one without odds.
std::optional<double> ChanceWithin(const Mode* mode, Gen generation, bool shinyCharm,
                                   int encounters);

// A saved chain's luck. A chain does not keep whether the charm was on, so it is taken
// without.
std::optional<double> ChainChanceWithin(const ChainManager::UserData::ChainData& chain,
                                        const ShinyManager& games);

// Everything counted: the saved chains and the hunt running now.
struct HuntTotals {
  long long encounters = 0;
  // A chain whose duration is no duration text adds no time.
  long long seconds = 0;
  int chains = 0;

  bool operator==(const HuntTotals&) const = default;
};

HuntTotals TotalsOf(const std::vector<ChainManager::UserData::ChainData>& chains,
                    int huntEncounters, long long huntSeconds);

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
