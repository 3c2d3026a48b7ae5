/*
 * Turns saved chains and the running hunt into rates, chances and totals. The functions keep no
 * state: each works from its arguments, and a figure that can't be worked out travels as an empty
 * optional, which RateText writes as a dash. The totals by game and by method share one grouping
 * template and differ only in the label they group by.
 */
#include "stats/HuntStatistics.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

#include "chains/ChainLabels.h"
#include "chains/ChainTexts.h"
#include "hunt/ChanceByNow.h"
#include "hunt/Game.h"
#include "hunt/Mode.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {

constexpr double kSecondsPerHour = 3600.0;

// Chains are grouped by label text, so different ids with the same label are counted together. The
// map leaves the totals in name order and the stable sort keeps that order for ties: B 50, A 50
// and C 80 come out as C, A, B.
template <typename Label>
std::vector<ChainTotal> TotalsBy(const std::vector<ChainManager::UserData::ChainData>& chains,
                                 Label label) {
  std::map<std::string, ChainTotal> byName;
  for (const ChainManager::UserData::ChainData& chain : chains) {
    const std::string name = label(chain);
    // Only the first chain of a name inserts a total; later ones get the existing entry back and
    // add to it.
    ChainTotal& total = byName.try_emplace(name, ChainTotal{.name = name}).first->second;
    total.encounters += chain.ch;
    ++total.chains;
  }
  std::vector<ChainTotal> totals;
  totals.reserve(byName.size());
  for (auto& [name, total] : byName) totals.push_back(std::move(total));
  std::stable_sort(totals.begin(), totals.end(), [](const ChainTotal& a, const ChainTotal& b) {
    return a.encounters > b.encounters;
  });
  return totals;
}

}  // namespace

std::optional<double> EncountersPerHour(long long encounters, long long seconds) {
  if (seconds <= 0) return std::nullopt;
  // Converting before multiplying keeps a large count from overflowing an integer. 50 encounters
  // in 1800 seconds give 100 an hour.
  return static_cast<double>(encounters) * kSecondsPerHour / static_cast<double>(seconds);
}

std::optional<double> ChainEncountersPerHour(const ChainManager::UserData::ChainData& chain) {
  const std::optional<long long> seconds = ParseDurationText(chain.t);
  return seconds ? EncountersPerHour(chain.ch, *seconds) : std::nullopt;
}

std::optional<double> ChanceWithin(const Mode* mode, Gen generation, bool shinyCharm,
                                   int encounters) {
  if (mode == nullptr || !mode->modifiesPerecentage()) return std::nullopt;
  // ProbabilityIn's result is divided by 100 to turn a percentage into a fraction, so 0.02 becomes
  // 0.0002.
  ChanceByNow chance(
      [mode, generation, shinyCharm](int counter) {
        return static_cast<double>(mode->ProbabilityIn(generation, shinyCharm, counter)) / 100.0;
      },
      ShinyManager::kCounterMax);
  return chance.ChanceAt(encounters);
}

std::optional<double> ChainChanceWithin(const ChainManager::UserData::ChainData& chain,
                                        const ShinyManager& games) {
  // The game must be checked here because its generation is read below; a null mode is left to
  // ChanceWithin, which answers none.
  const Game* game = games.GetGame(chain.g);
  if (game == nullptr) return std::nullopt;
  return ChanceWithin(games.GetMode(chain.g, chain.m), game->generation, false, chain.ch);
}

HuntTotals TotalsOf(const std::vector<ChainManager::UserData::ChainData>& chains,
                    int huntEncounters, long long huntSeconds) {
  // The running hunt gives the starting encounters and seconds but is not counted as a chain: a
  // hunt at 30 with saved chains of 100 and 50 totals 180 encounters and 2 chains.
  HuntTotals totals{.encounters = huntEncounters,
                    .seconds = huntSeconds,
                    .chains = static_cast<int>(chains.size())};
  for (const ChainManager::UserData::ChainData& chain : chains) {
    totals.encounters += chain.ch;
    // Durations of absurd length stop the sum at its end rather than wrapping it round.
    if (__builtin_add_overflow(totals.seconds, ParseDurationText(chain.t).value_or(0),
                               &totals.seconds))
      totals.seconds = std::numeric_limits<long long>::max();
  }
  return totals;
}

std::string RateText(std::optional<double> rate, std::string_view decimalSeparator) {
  if (!rate) return "-";
  char digits[48];
  std::snprintf(digits, sizeof digits, "%.1f", *rate);
  std::string text = digits;
  // The separator may be longer than one byte, as replace takes the whole view. A rate of 12.34
  // with a comma becomes "12,3".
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

// The label is looked up with both game and method, but only its text is the group, so a method
// named alike in two games has one total.
std::vector<ChainTotal> TotalsByMethod(const std::vector<ChainManager::UserData::ChainData>& chains,
                                       const ShinyManager& games) {
  return TotalsBy(chains, [&games](const ChainManager::UserData::ChainData& chain) {
    return ModeLabel(games, chain.g, chain.m);
  });
}

}  // namespace glint
