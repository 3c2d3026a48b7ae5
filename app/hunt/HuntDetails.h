#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Record.h"

namespace glint {

// One phase of a hunt: a shiny met that was not the target ended it.
struct PhaseData {
  // An optional name, such as the creature met.
  std::string n = {};
  // The encounters of the phase.
  int ch = 0;
  // When it ended, as displayed.
  std::string d = {};

  bool operator==(const PhaseData&) const = default;

  static constexpr auto Fields() {
    return std::tuple{engine::Field("n", &PhaseData::n), engine::Field("ch", &PhaseData::ch),
                      engine::Field("d", &PhaseData::d)};
  }
};

// What a hunt keeps besides its game, method and count: what it is after, the user's notes, the
// phases it went through and the odds of the Custom method.
struct HuntDetails {
  static constexpr int kDefaultCustomOdds = 4096;
  static constexpr int kDefaultCustomCharmRolls = 3;

  std::string targetName = {};
  std::string huntNotes = {};
  std::vector<PhaseData> phases = {};
  // The Custom method's odds are 1 in customOdds per roll; the charm gives customCharmRolls
  // rolls instead of one.
  int customOdds = kDefaultCustomOdds;
  int customCharmRolls = kDefaultCustomCharmRolls;

  bool operator==(const HuntDetails&) const = default;

  // Each member is written only when it differs from a fresh hunt's.
  static constexpr auto Fields() {
    return std::tuple{engine::OptionalField("targetName", &HuntDetails::targetName),
                      engine::OptionalField("huntNotes", &HuntDetails::huntNotes),
                      engine::OptionalField("phases", &HuntDetails::phases),
                      engine::OptionalField("customOdds", &HuntDetails::customOdds),
                      engine::OptionalField("customCharmRolls", &HuntDetails::customCharmRolls)};
  }

  // The phase the hunt is in, counted from 1.
  int phaseNumber() const { return static_cast<int>(phases.size()) + 1; }
  // The encounters of the ended phases and the current count.
  std::int64_t TotalEncounters(int chain) const {
    std::int64_t total = chain;
    for (const PhaseData& phase : phases) total += phase.ch;
    return total;
  }
};

}  // namespace glint
