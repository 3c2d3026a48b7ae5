#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exchange/HuntArchive.h"

namespace glint {

// What an import adds. Chains are always added beside the kept ones, never merged into them;
// the archive's hunt is taken only in place of one with nothing counted and no time, so no
// running hunt is ever replaced.
struct ImportPlan {
  std::vector<HuntArchive::SavedChain> chains;
  std::optional<HuntArchive::Hunt> hunt;
  // The archive's hunt was left out because one is running here.
  bool huntLeftOut = false;
  // The archive's kept hunts, kept beside the ones here.
  std::vector<HuntArchive::Hunt> keptHunts = {};

  bool empty() const { return chains.empty() && !hunt && keptHunts.empty(); }
};

ImportPlan PlanImport(const HuntArchive& incoming, const HuntArchive::Hunt& current);

// A running hunt: something counted or some time passed.
bool HuntStarted(const HuntArchive::Hunt& hunt);

// The plan as one line for the command line, naming every chain it adds.
std::string ImportSummary(const ImportPlan& plan);

}  // namespace glint
