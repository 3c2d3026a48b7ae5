/*
 * Turns the running managers' state into a HuntArchive and puts an ImportPlan back into them.
 * LiveArchive only reads, while ApplyLive adds chains and kept hunts first and then, if the plan
 * carries a hunt, sets it on the managers field by field.
 */
#include "exchange/LiveHunt.h"

#include <string>

#include "chains/ChainManager.h"
#include "hunt/ShinyManager.h"
#include "hunt/UndoHistory.h"
#include "kept/KeptHunts.h"
#include "timer/TimeManager.h"

namespace glint {

HuntArchive LiveArchive(const ChainManager& chains, const ShinyManager& hunt,
                        const TimeManager& timer) {
  // With no KeptHunts loaded the archive simply gets an empty list.
  const KeptHunts* kept = KeptHunts::Instance();
  return {.chains = chains.Record().chains,
          .hunt = {.game = hunt.gameSelected(),
                   .mode = hunt.modeSelected(),
                   .chain = hunt.chain(),
                   .shinyCharm = hunt.shinyCharm(),
                   .seconds = timer.timePassed(),
                   .details = hunt.details(),
                   .paused = timer.isPaused()},
          .keptHunts = kept != nullptr ? kept->hunts() : std::vector<KeptHunt>{}};
}

void ApplyLive(const ImportPlan& plan, ChainManager& chains, ShinyManager& hunt, TimeManager& timer,
               UndoHistory& history) {
  chains.AddChains(plan.chains);
  if (KeptHunts* kept = KeptHunts::Instance(); kept != nullptr && !plan.keptHunts.empty())
    kept->AddHunts(plan.keptHunts);
  // A plan without a hunt ends here, so the running hunt, its timer and the undo history stay as
  // they were.
  if (!plan.hunt) return;
  hunt.ChangeGame(plan.hunt->game);
  hunt.ChangeMode(plan.hunt->mode);
  hunt.SetShinyCharm(plan.hunt->shinyCharm);
  hunt.SetDetails(plan.hunt->details);
  timer.ContinueFrom(plan.hunt->seconds);
  hunt.ChangeChainValue(std::to_string(plan.hunt->chain));
  if (plan.hunt->paused) timer.PauseTimer();
  history.Clear();
}

}  // namespace glint
