#pragma once

#include "exchange/HuntArchive.h"
#include "exchange/ImportPlan.h"

namespace glint {

class ChainManager;
class ShinyManager;
class TimeManager;

// The running app's chains and hunt.
HuntArchive LiveArchive(const ChainManager& chains, const ShinyManager& hunt,
                        const TimeManager& timer);

// Adds the plan's chains and takes its hunt through the managers' own operations, so the
// method's rules, the events and the timer hold as for a hunt counted here.
void ApplyLive(const ImportPlan& plan, ChainManager& chains, ShinyManager& hunt,
               TimeManager& timer);

}  // namespace glint
