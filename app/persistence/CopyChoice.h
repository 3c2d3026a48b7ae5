#pragma once

#include <cstdint>
#include <optional>

#include "api/PlayerDataOperations.h"
#include "persistence/SyncState.h"

namespace glint {

// Which copy the records load from at start-up.
enum class CopyChoice {
  Local,
  Cloud,
  // Both changed since they last synced: the local copy loads and the cloud's chains and hunt
  // join it.
  Merge,
};

// Decided by the versions the service issued, never by clocks. The cloud copy unchanged since
// the last sync, or last written by an earlier save of this store, leaves the local one; changed
// elsewhere while nothing local waits, or written again after it took this store's last save,
// it wins; changed elsewhere while local saves wait, or gone back to an older version (another
// or a reset service), the two merge. A store with no sync
// state yet (written by an earlier version) keeps the time rule of CloudCopyWins.
CopyChoice ChooseCopy(const std::optional<SyncState>& state,
                      std::optional<std::int64_t> localSaveTicks,
                      const service::UserDataResult& cloud, const std::optional<SyncMark>& mark);

}  // namespace glint
