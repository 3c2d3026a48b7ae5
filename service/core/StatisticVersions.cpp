/*
 * Looks up a statistic's current version, which is held per title and shared by its players, not
 * kept per player.
 */
#include "core/StatisticVersions.h"

namespace service {

std::uint32_t CurrentStatisticVersion(RequestContext& ctx, const std::string& name) {
  const auto rows =
      ctx.tx.Query("SELECT version FROM statistic_versions WHERE title_id = ? AND name = ?",
                   {ctx.titleId, name});
  return rows.empty() ? 0 : static_cast<std::uint32_t>(rows.front().Int(0));
}

}  // namespace service
