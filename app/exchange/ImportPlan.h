#pragma once

#include <optional>
#include <string>
#include <vector>

#include "exchange/HuntArchive.h"

namespace glint {

// What an import adds. Chains are added beside the kept ones, never merged into them, and a
// chain already kept with every value the same is left out, so importing an export of this
// store adds nothing; the archive's hunt is taken only in place of one with nothing counted
// and no time, so no running hunt is ever replaced.
struct ImportPlan {
  std::vector<HuntArchive::SavedChain> chains;
  std::optional<HuntArchive::Hunt> hunt;
  // The archive's hunt was left out because one is running here.
  bool huntLeftOut = false;
  // The archive's kept hunts, kept beside the ones here.
  std::vector<HuntArchive::Hunt> keptHunts = {};
  // The archive's chains left out as already kept.
  std::size_t chainsAlreadyKept = 0;

  bool empty() const { return chains.empty() && !hunt && keptHunts.empty(); }
};

// Each kept chain stands for at most one of the archive's, so two equal chains in the file
// and one kept here add one.
ImportPlan PlanImport(const HuntArchive& incoming, const HuntArchive& kept);

// A running hunt: something counted or some time passed.
bool HuntStarted(const HuntArchive::Hunt& hunt);

// The plan as one line for the command line, naming every chain it adds.
std::string ImportSummary(const ImportPlan& plan);

}  // namespace glint
