#pragma once

#include <vector>

#include "chains/ChainManager.h"

namespace glint {

// Everything a player keeps, as one file carries it between devices: the saved chains and the
// running hunt.
struct HuntArchive {
  using SavedChain = ChainManager::UserData::ChainData;

  struct Hunt {
    int game = 0;
    int mode = 0;
    int chain = 0;
    bool shinyCharm = false;
    // How long the hunt has lasted, in seconds.
    int seconds = 0;

    bool operator==(const Hunt&) const = default;
  };

  std::vector<SavedChain> chains;
  Hunt hunt;
};

}  // namespace glint
