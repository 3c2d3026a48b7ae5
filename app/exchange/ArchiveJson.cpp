/*
 * Turns a hunt archive into indented JSON text, and reads such text back by lending the shipped
 * game list to ReadArchive as its check. Writing builds one JSON tree, in which chains and hunts
 * share one writer for their optional details. What that writer leaves out, the reader fills in
 * with a fresh hunt's value, so both sides must agree on member names and defaults.
 */
#include "exchange/ArchiveJson.h"

#include <nlohmann/json.hpp>

#include "hunt/Game.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {

using nlohmann::json;

// Holds the manager by reference, so it must not outlive it; ReadArchiveJson makes one for a
// single call.
class ShippedHunts final : public KnownHunts {
 public:
  explicit ShippedHunts(const ShinyManager& games) : games_(games) {}
  bool HasGame(int game) const override { return games_.GetGame(game) != nullptr; }
  bool HasMode(int game, int mode) const override { return games_.GetMode(game, mode) != nullptr; }

 private:
  const ShinyManager& games_;
};

// Only what differs from a fresh hunt, so files of hunts without details are as before.
void WriteDetails(json& object, const HuntDetails& details) {
  if (!details.targetName.empty()) object["target"] = details.targetName;
  if (!details.huntNotes.empty()) object["notes"] = details.huntNotes;
  if (!details.phases.empty()) {
    json phases = json::array();
    for (const PhaseData& phase : details.phases)
      phases.push_back({{"name", phase.n}, {"encounters", phase.ch}, {"ended", phase.d}});
    object["phases"] = std::move(phases);
  }
  // A missing member is read back as this same constant, so changing the constant would change
  // what files already written without it mean.
  if (details.customOdds != HuntDetails::kDefaultCustomOdds)
    object["customOdds"] = details.customOdds;
  if (details.customCharmRolls != HuntDetails::kDefaultCustomCharmRolls)
    object["customCharmRolls"] = details.customCharmRolls;
}

// The first five members are written even when zero or false, because ReadHunt refuses a hunt
// lacking one of them. A missing "paused" reads as false.
json HuntJson(const HuntArchive::Hunt& hunt) {
  json object = {{"game", hunt.game},
                 {"method", hunt.mode},
                 {"encounters", hunt.chain},
                 {"shinyCharm", hunt.shinyCharm},
                 {"seconds", hunt.seconds}};
  if (hunt.paused) object["paused"] = true;
  WriteDetails(object, hunt.details);
  return object;
}

}  // namespace

std::string ArchiveToJson(const HuntArchive& archive) {
  json chains = json::array();
  for (const HuntArchive::SavedChain& chain : archive.chains) {
    json entry = {{"name", chain.n},   {"encounters", chain.ch}, {"game", chain.g},
                  {"method", chain.m}, {"saved", chain.d},       {"duration", chain.t}};
    WriteDetails(entry, chain.hd);
    // Chains saved before the instant was kept have none to write.
    if (!chain.u.empty()) entry["savedUtc"] = chain.u;
    chains.push_back(std::move(entry));
  }
  json document = {{"format", kArchiveFormat},
                   {"version", kArchiveVersion},
                   {"chains", std::move(chains)},
                   {"hunt", HuntJson(archive.hunt)}};
  // With no kept hunts the member is left out, and the reader then leaves the list empty.
  if (!archive.keptHunts.empty()) {
    json kept = json::array();
    for (const HuntArchive::Hunt& hunt : archive.keptHunts) kept.push_back(HuntJson(hunt));
    document["keptHunts"] = std::move(kept);
  }
  // A name cut by the keyboard mid-character is kept with a replacement mark rather than
  // refusing the whole export.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

ArchiveRead ReadArchiveJson(std::string_view text, const ShinyManager& games) {
  return ReadArchive(text, ShippedHunts(games));
}

}  // namespace glint
