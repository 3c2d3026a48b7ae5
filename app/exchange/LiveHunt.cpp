/*
 * Links the exchange code to the running app's managers: one function copies their state into an
 * archive, the other carries out an import plan on them.
 */
#include "exchange/LiveHunt.h"

#include <string>

#include "chains/ChainManager.h"
#include "hunt/ShinyManager.h"
#include "timer/TimeManager.h"

namespace glint {

HuntArchive LiveArchive(const ChainManager& chains, const ShinyManager& hunt,
                        const TimeManager& timer) {
  return {.chains = chains.Record().chains,
          .hunt = {.game = hunt.gameSelected(),
                   .mode = hunt.modeSelected(),
                   .chain = hunt.chain(),
                   .shinyCharm = hunt.shinyCharm(),
                   .seconds = timer.timePassed()}};
}

void ApplyLive(const ImportPlan& plan, ChainManager& chains, ShinyManager& hunt,
               TimeManager& timer) {
  chains.AddChains(plan.chains);
  if (!plan.hunt) return;
  // The game goes before the method, whose number only has meaning within a game. Without a hunt
  // in the plan, none of these calls is reached and the current hunt stays as it is.
  hunt.ChangeGame(plan.hunt->game);
  hunt.ChangeMode(plan.hunt->mode);
  hunt.SetShinyCharm(plan.hunt->shinyCharm);
  timer.ContinueFrom(plan.hunt->seconds);
  hunt.ChangeChainValue(std::to_string(plan.hunt->chain));
}

}  // namespace glint
