#include "exchange/ArchiveJson.h"

#include <nlohmann/json.hpp>

#include "hunt/Game.h"
#include "hunt/ShinyManager.h"

namespace glint {

namespace {

using nlohmann::json;

class ShippedHunts final : public KnownHunts {
 public:
  explicit ShippedHunts(const ShinyManager& games) : games_(games) {}
  bool HasGame(int game) const override { return games_.GetGame(game) != nullptr; }
  bool HasMode(int game, int mode) const override { return games_.GetMode(game, mode) != nullptr; }

 private:
  const ShinyManager& games_;
};

}  // namespace

std::string ArchiveToJson(const HuntArchive& archive) {
  json chains = json::array();
  for (const HuntArchive::SavedChain& chain : archive.chains) {
    json saved = {{"name", chain.n},   {"encounters", chain.ch}, {"game", chain.g},
                  {"method", chain.m}, {"saved", chain.d},       {"duration", chain.t}};
    // Chains saved before the instant was kept have none to write.
    if (!chain.u.empty()) saved["savedUtc"] = chain.u;
    chains.push_back(std::move(saved));
  }
  const json document = {{"format", kArchiveFormat},
                         {"version", kArchiveVersion},
                         {"chains", std::move(chains)},
                         {"hunt",
                          {{"game", archive.hunt.game},
                           {"method", archive.hunt.mode},
                           {"encounters", archive.hunt.chain},
                           {"shinyCharm", archive.hunt.shinyCharm},
                           {"seconds", archive.hunt.seconds}}}};
  // A name cut by the keyboard mid-character is kept with a replacement mark rather than
  // refusing the whole export.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

ArchiveRead ReadArchiveJson(std::string_view text, const ShinyManager& games) {
  return ReadArchive(text, ShippedHunts(games));
}

}  // namespace glint
