#pragma once

#include <vector>

#include "chains/ChainManager.h"
#include "hunt/KeptHunt.h"

namespace glint {

// Everything a player keeps, as one file carries it between devices: the saved chains, the
// running hunt and the hunts kept beside it.
struct HuntArchive {
  using SavedChain = ChainManager::UserData::ChainData;

  using Hunt = KeptHunt;

  std::vector<SavedChain> chains = {};
  Hunt hunt = {};
  // The hunts kept beside the running one.
  std::vector<Hunt> keptHunts = {};
};

}  // namespace glint
