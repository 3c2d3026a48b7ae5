#include "persistence/CopyChoice.h"

#include "persistence/CloudPriority.h"

namespace glint {

CopyChoice ChooseCopy(const std::optional<SyncState>& state,
                      std::optional<std::int64_t> localSaveTicks,
                      const service::UserDataResult& cloud, const std::optional<SyncMark>& mark) {
  if (!state)
    return CloudCopyWins(cloud.data, localSaveTicks) ? CopyChoice::Cloud : CopyChoice::Local;
  if (cloud.dataVersion == state->version) return CopyChoice::Local;
  // A kill between the upload landing and its acknowledgement being stored leaves this.
  const bool lastWrittenHere =
      mark && !state->install.empty() && mark->install == state->install && mark->save <= state->save;
  if (lastWrittenHere) return CopyChoice::Local;
  if (cloud.dataVersion > state->version && !state->pending) return CopyChoice::Cloud;
  return CopyChoice::Merge;
}

}  // namespace glint
