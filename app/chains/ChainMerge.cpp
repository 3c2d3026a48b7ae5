// The merge of the cloud copy's chains and hunt into this device's, when both changed.
#include <algorithm>
#include <optional>
#include <utility>

#include "chains/ChainManager.h"
#include "chains/ChainTexts.h"
#include "chains/CopiesMerge.h"
#include "engine/Log.h"
#include "hunt/ShinyManager.h"
#include "localisation/LanguageManager.h"
#include "persistence/DataManager.h"
#include "timer/TimeManager.h"

namespace glint {

namespace {
constexpr const char* kBackupHuntNameId = "Backup Hunt Name";

// The language text goes through the same filter as a typed name, so a translation with an
// apostrophe or a full stop loses it. Without a LanguageManager the id itself serves as the name.
std::string BackupHuntName() {
  LanguageManager* languages = LanguageManager::Instance();
  return FilterChainName(
      languages != nullptr
          ? languages->GetText(kBackupHuntNameId, LanguageManager::LanguageType::UI)
          : kBackupHuntNameId);
}
}  // namespace

void ChainManager::MergeCloudData() {
  std::vector<UserData::ChainData> added;
  DataManager::LoadCloudRecord<UserData>([&](UserData&& cloud) {
    added = ChainsMissingHere(Record().chains, cloud.chains);
    // The larger count wins rather than the sum, so chains that both copies counted are not
    // counted twice: 12 here and 15 in the cloud give 15.
    numChainsTotal_ = std::max(numChainsTotal_, cloud.numChains);
  });
  std::optional<HuntCopy> cloudHunt;
  DataManager::LoadCloudRecord<ShinyManager::UserData>([&](ShinyManager::UserData&& hunt) {
    // The duration is kept in the timer's own record, so it starts at 0 and is filled in below,
    // once there is a hunt to add it to.
    cloudHunt = HuntCopy{hunt.gameSelected, hunt.modeSelected, hunt.shinyCharm, hunt.chain, 0};
  });
  if (cloudHunt) {
    DataManager::LoadCloudRecord<TimeManager::UserData>(
        [&](TimeManager::UserData&& timer) { cloudHunt->seconds = timer.t; });
    const ShinyManager& hunt = *ShinyManager::Instance();
    const HuntCopy here{hunt.gameSelected(), hunt.modeSelected(), hunt.shinyCharm(), hunt.chain(),
                        TimeManager::Instance()->timePassed()};
    if (auto chain = LostHuntChain(here, *cloudHunt, BackupHuntName(), SaveDateText())) {
      added.push_back(std::move(*chain));
      // AddChains leaves the count of saved chains alone, so the hunt that becomes a chain here is
      // counted by hand.
      ++numChainsTotal_;
    }
  }
  if (added.empty()) return;
  engine::LogInfo("Se unen " + std::to_string(added.size()) +
                  " cadenas de la copia de la nube a las de este dispositivo");
  AddChains(std::move(added));
  onCloudChainsMerged();
}

}  // namespace glint
