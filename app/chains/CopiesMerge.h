#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chains/ChainManager.h"

namespace glint {

using SavedChain = ChainManager::UserData::ChainData;

// The chains of `cloud` that `local` lacks, in the cloud's order. A chain is the same chain when
// all its fields match, and each chain kept here stands for one of the cloud's, so two equal
// chains in the cloud and one here add one.
std::vector<SavedChain> ChainsMissingHere(const std::vector<SavedChain>& local,
                                          const std::vector<SavedChain>& cloud);

// One copy's running hunt: what is counted and for how long.
struct HuntCopy {
  int game = 0;
  int mode = 0;
  bool shinyCharm = false;
  int chain = 0;
  int seconds = 0;

  bool operator==(const HuntCopy&) const = default;
};

// The hunt of the copy that loses a merge as a saved chain under `name`, saved at `date`; none
// when it counted nothing or is the very hunt that goes on here.
std::optional<SavedChain> LostHuntChain(const HuntCopy& kept, const HuntCopy& lost,
                                        const std::string& name, const std::string& date);

}  // namespace glint
