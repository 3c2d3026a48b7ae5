/*
 * Reads and updates the caller's statistics, each at its current version. Values are stored per
 * version, so once a new version starts, older values stay in the table but no longer show up in
 * reads. An update must name the current version of every statistic it carries, or the whole
 * request is refused.
 */
#include "core/Handlers.h"
#include "core/StatisticVersions.h"
#include "core/Validation.h"

namespace service {

Outcome<StatisticsResult> Handle(RequestContext& ctx, const GetPlayerStatisticsRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal =
          RequireTexts("statisticNames", request.statisticNames, limits.keyBytes, limits)) {
    return *refusal;
  }
  std::vector<std::string> names = request.statisticNames;
  // No names asked for means every name the player has a value under, whatever its version.
  if (names.empty()) {
    for (const SqlRow& row :
         ctx.tx.Query("SELECT DISTINCT name FROM statistics WHERE title_id = ? AND player_id = ? "
                      "ORDER BY name",
                      {ctx.titleId, ctx.playerId})) {
      names.push_back(row.Text(0));
    }
  }
  StatisticsResult result;
  for (const std::string& name : names) {
    const std::uint32_t version = CurrentStatisticVersion(ctx, name);
    const auto rows = ctx.tx.Query(
        "SELECT value FROM statistics WHERE title_id = ? AND player_id = ? AND name = ? AND "
        "version = ?",
        {ctx.titleId, ctx.playerId, name, std::int64_t{version}});
    // A statistic without a value at the current version is left out rather than reported as zero:
    // a player last updated at version 2 is skipped once version 3 is current.
    if (rows.empty()) continue;
    result.statistics.push_back(
        Statistic{name, static_cast<std::int32_t>(rows.front().Int(0)), version});
  }
  return result;
}

Outcome<Done> Handle(RequestContext& ctx, const UpdatePlayerStatisticsRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (request.statistics.empty() || request.statistics.size() > limits.listItems) {
    return Fail(ErrorCode::InvalidRequest,
                "statistics must list 1 to " + std::to_string(limits.listItems) + " statistics");
  }
  // The whole list is checked before the first write, so a bad name or stale version in the last
  // item is refused with nothing written.
  for (const Statistic& statistic : request.statistics) {
    if (auto refusal = RequireText("statistic name", statistic.name, limits.keyBytes)) {
      return *refusal;
    }
    const std::uint32_t current = CurrentStatisticVersion(ctx, statistic.name);
    if (statistic.version != current) {
      return Fail(ErrorCode::Conflict,
                  "The statistic " + statistic.name + " is at version " + std::to_string(current));
    }
  }
  for (const Statistic& statistic : request.statistics) {
    // A later value replaces the stored one, whether higher or lower; if a name is listed twice,
    // the last entry stands.
    ctx.tx.Write(
        "INSERT INTO statistics (title_id, player_id, name, version, value) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (title_id, name, version, player_id) DO UPDATE SET value = excluded.value",
        {ctx.titleId, ctx.playerId, statistic.name, std::int64_t{statistic.version},
         std::int64_t{statistic.value}});
  }
  return Done{};
}

}  // namespace service
