/*
 * Weighs the sync state, the cloud's version and the mark in turn; the first rule that fits
 * decides.
 */
#include "persistence/CopyChoice.h"

#include "persistence/CloudPriority.h"

namespace glint {

CopyChoice ChooseCopy(const std::optional<SyncState>& state,
                      std::optional<std::int64_t> localSaveTicks,
                      const service::UserDataResult& cloud, const std::optional<SyncMark>& mark) {
  if (!state)
    return CloudCopyWins(cloud.data, localSaveTicks) ? CopyChoice::Cloud : CopyChoice::Local;
  if (cloud.dataVersion == state->version) return CopyChoice::Local;
  // An upload whose acknowledgement never came, through a kill or a quit, leaves these.
  if (mark && !state->install.empty()) {
    if (mark->version == cloud.dataVersion && mark->install == state->install &&
        mark->save <= state->save)
      return CopyChoice::Local;
    const std::optional<std::int64_t> taken = mark->SaveOf(state->install);
    if (taken && *taken >= state->save) return CopyChoice::Cloud;
  }
  // Without a fitting mark, a store synced at version 7 takes a cloud at 9 if nothing is pending
  // and merges if saves wait; a cloud at 3 is merged either way.
  if (cloud.dataVersion > state->version && !state->pending) return CopyChoice::Cloud;
  return CopyChoice::Merge;
}

}  // namespace glint
