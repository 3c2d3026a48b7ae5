#include "exchange/ImportPlan.h"

namespace glint {

bool HuntStarted(const HuntArchive::Hunt& hunt) { return hunt.chain > 0 || hunt.seconds > 0; }

ImportPlan PlanImport(const HuntArchive& incoming, const HuntArchive::Hunt& current) {
  ImportPlan plan{.chains = incoming.chains,
                  .hunt = std::nullopt,
                  .huntLeftOut = false,
                  .keptHunts = incoming.keptHunts};
  if (!HuntStarted(incoming.hunt)) return plan;
  if (HuntStarted(current))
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
  return summary;
}

}  // namespace glint
