/*
 * Works out what an import would add to what is already kept, and words the result, changing
 * neither archive. PlanImport builds the plan, and ImportSummary needs nothing but that plan.
 */
#include "exchange/ImportPlan.h"

namespace glint {

// Either count is enough: a hunt with 40 seconds and no encounters has started.
bool HuntStarted(const HuntArchive::Hunt& hunt) { return hunt.chain > 0 || hunt.seconds > 0; }

namespace {

// Chains are matched one for one, so duplicates count: of two equal incoming chains with one such
// chain kept, the first is matched and the second added.
std::vector<HuntArchive::SavedChain> ChainsNotKept(
    const std::vector<HuntArchive::SavedChain>& incoming,
    const std::vector<HuntArchive::SavedChain>& kept) {
  std::vector<bool> matched(kept.size(), false);
  std::vector<HuntArchive::SavedChain> added;
  for (const HuntArchive::SavedChain& chain : incoming) {
    bool same = false;
    for (std::size_t index = 0; index < kept.size() && !same; ++index) {
      same = !matched[index] && kept[index] == chain;
      if (same) matched[index] = true;
    }
    if (!same) added.push_back(chain);
  }
  return added;
}

}  // namespace

ImportPlan PlanImport(const HuntArchive& incoming, const HuntArchive& kept) {
  ImportPlan plan{.chains = ChainsNotKept(incoming.chains, kept.chains),
                  .hunt = std::nullopt,
                  .huntLeftOut = false,
                  .keptHunts = incoming.keptHunts};
  // Added chains are a subset of the incoming ones, so this can't go below zero: 3 incoming with 1
  // added gives 2.
  plan.chainsAlreadyKept = incoming.chains.size() - plan.chains.size();
  if (!HuntStarted(incoming.hunt)) return plan;
  // A started hunt here is never replaced; the incoming one is only reported as left out.
  if (HuntStarted(kept.hunt))
    plan.huntLeftOut = true;
  else
    plan.hunt = incoming.hunt;
  return plan;
}

std::string ImportSummary(const ImportPlan& plan) {
  std::string summary =
      std::to_string(plan.chains.size()) + (plan.chains.size() == 1 ? " chain" : " chains");
  for (std::size_t index = 0; index < plan.chains.size(); ++index)
    summary += (index == 0 ? ": \"" : ", \"") + plan.chains[index].n + "\"";
  if (plan.hunt) summary += "; the hunt at " + std::to_string(plan.hunt->chain) + " encounters";
  if (plan.huntLeftOut) summary += "; not its hunt, as one is running here";
  if (!plan.keptHunts.empty())
    summary += "; " + std::to_string(plan.keptHunts.size()) +
               (plan.keptHunts.size() == 1 ? " kept hunt" : " kept hunts");
  if (plan.chainsAlreadyKept > 0)
    summary += "; " + std::to_string(plan.chainsAlreadyKept) +
               (plan.chainsAlreadyKept == 1 ? " chain was" : " chains were") + " already kept";
  return summary;
}

}  // namespace glint
