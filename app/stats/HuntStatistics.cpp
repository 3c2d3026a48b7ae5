/*
 * Works out encounter rates and totals from saved chains, without keeping any state. A missing or
 * unusable duration travels as an empty optional from the parsing through to RateText, which
 * writes it as a dash, so callers need no check of their own.
 */
#include "stats/HuntStatistics.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "chains/ChainLabels.h"
#include "chains/ChainTexts.h"

namespace glint {

namespace {

constexpr double kSecondsPerHour = 3600.0;

template <typename Label>
std::vector<ChainTotal> TotalsBy(const std::vector<ChainManager::UserData::ChainData>& chains,
                                 Label label) {
  std::map<std::string, ChainTotal> byName;
  for (const ChainManager::UserData::ChainData& chain : chains) {
    const std::string name = label(chain);
    // The first chain with a name inserts an empty total; later ones get the existing total back
    // and add to it.
    ChainTotal& total = byName.try_emplace(name, ChainTotal{.name = name}).first->second;
    total.encounters += chain.ch;
    ++total.chains;
  }
  std::vector<ChainTotal> totals;
  totals.reserve(byName.size());
  for (auto& [name, total] : byName) totals.push_back(std::move(total));
  // The map hands the totals over in name order, and a stable sort keeps that order among equal
  // encounters.
  std::stable_sort(totals.begin(), totals.end(), [](const ChainTotal& a, const ChainTotal& b) {
    return a.encounters > b.encounters;
  });
  return totals;
}

}  // namespace

std::optional<double> EncountersPerHour(long long encounters, long long seconds) {
  // Also turns away negative times. Otherwise 150 encounters in 1800 seconds give 150 * 3600 /
  // 1800 = 300 an hour.
  if (seconds <= 0) return std::nullopt;
  return static_cast<double>(encounters) * kSecondsPerHour / static_cast<double>(seconds);
}

std::optional<double> ChainEncountersPerHour(const ChainManager::UserData::ChainData& chain) {
  const std::optional<long long> seconds = ParseDurationText(chain.t);
  return seconds ? EncountersPerHour(chain.ch, *seconds) : std::nullopt;
}

std::string RateText(std::optional<double> rate, std::string_view decimalSeparator) {
  if (!rate) return "-";
  char digits[48];
  // The output is cut to the buffer's size, never written past it. With a comma as separator,
  // 12.34 becomes "12.3" and then "12,3".
  std::snprintf(digits, sizeof digits, "%.1f", *rate);
  std::string text = digits;
  if (const std::size_t point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, decimalSeparator);
  return text;
}

std::vector<ChainTotal> TotalsByGame(const std::vector<ChainManager::UserData::ChainData>& chains,
                                     const ShinyManager& games) {
  return TotalsBy(chains, [&games](const ChainManager::UserData::ChainData& chain) {
    return GameLabel(games, chain.g);
  });
}

std::vector<ChainTotal> TotalsByMethod(const std::vector<ChainManager::UserData::ChainData>& chains,
                                       const ShinyManager& games) {
  // The game is needed to look up the method's label but is not part of the key, so equal labels
  // from different games add up.
  return TotalsBy(chains, [&games](const ChainManager::UserData::ChainData& chain) {
    return ModeLabel(games, chain.g, chain.m);
  });
}

}  // namespace glint
