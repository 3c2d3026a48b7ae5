#include "persistence/CloudPriority.h"

#include <algorithm>

#include "persistence/UtcTicks.h"

namespace glint {

namespace {
// The backend sets an entry's time when it lands, a moment after the local save of the same
// records; within this margin the two copies count as the same save.
constexpr std::int64_t kSameSaveMarginTicks = UtcTicks(std::chrono::seconds(5)).count();
}  // namespace

bool CloudCopyWins(const std::map<std::string, service::UserDataEntry>& cloud,
                   std::optional<std::int64_t> localSaveTicks) {
  if (!localSaveTicks) return true;
  std::int64_t newestCloudTicks = 0;
  for (const auto& [key, entry] : cloud)
    newestCloudTicks = std::max(newestCloudTicks, TicksOf(entry.lastUpdated));
  return newestCloudTicks + kSameSaveMarginTicks >= *localSaveTicks;
}

}  // namespace glint
