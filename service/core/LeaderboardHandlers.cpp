/*
 * Serves slices of a statistic's ranking: from a given position, centred on one player, or
 * narrowed to the caller and their friends. Each handler first runs CheckRanking, which settles
 * the statistic's name and version, then works out a start position and hands over to Page, which
 * runs the one ranking query. The centred view counts the players ahead by the same order Page
 * sorts in, so the two must change together.
 */
#include "core/Handlers.h"
#include "core/PlayerDirectory.h"
#include "core/StatisticVersions.h"
#include "core/Validation.h"

namespace service {
namespace {

struct Ranking {
  std::string name;
  std::uint32_t version = 0;
};

Outcome<Ranking> CheckRanking(RequestContext& ctx, const std::string& name, std::int32_t maxResults,
                              std::optional<std::uint32_t> version) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = RequireText("statisticName", name, limits.keyBytes)) return *refusal;
  // With the default limit of 100, 1 and 100 pass while 0 and 101 are refused. Testing the sign
  // first means the cast sees only positive numbers.
  if (maxResults <= 0 || static_cast<std::size_t>(maxResults) > limits.listItems) {
    return Fail(ErrorCode::InvalidRequest,
                "maxResultsCount must be 1 to " + std::to_string(limits.listItems));
  }
  return Ranking{name, version.value_or(CurrentStatisticVersion(ctx, name))};
}

// One page of the ranking, highest value first and ties by player id, among the players that
// `scope` (an SQL condition on s.player_id with `scopeParams`) admits.
LeaderboardResult Page(RequestContext& ctx, const Ranking& ranking, std::string_view scope,
                       std::vector<SqlValue> scopeParams, std::int32_t start,
                       std::int32_t maxResults) {
  // Values are bound by position: title, name, version, then whatever `scope` needs, then limit
  // and offset. `scope` itself becomes part of the SQL text, so it must be fixed text with a ? for
  // each value.
  std::vector<SqlValue> params{ctx.titleId, ranking.name, std::int64_t{ranking.version}};
  params.insert(params.end(), scopeParams.begin(), scopeParams.end());
  params.emplace_back(std::in_place_type<std::int64_t>, maxResults);
  params.emplace_back(std::in_place_type<std::int64_t>, start);
  const auto rows = ctx.tx.Query(
      "SELECT s.player_id, p.display_name, s.value FROM statistics s "
      "JOIN players p ON p.title_id = s.title_id AND p.player_id = s.player_id "
      "WHERE s.title_id = ? AND s.name = ? AND s.version = ? AND " +
          std::string(scope) + " ORDER BY s.value DESC, s.player_id ASC LIMIT ? OFFSET ?",
      params);
  LeaderboardResult result;
  result.version = ranking.version;
  // Positions count from zero and go on from `start`: a page starting at 20 numbers its rows 20,
  // 21, 22. Equal values still get different positions. Under a narrowed scope the position is the
  // place within that group.
  std::int32_t position = start;
  for (const SqlRow& row : rows) {
    result.leaderboard.push_back(LeaderboardEntry{position++, row.Text(0), row.Text(1),
                                                  static_cast<std::int32_t>(row.Int(2))});
  }
  return result;
}

// A condition that holds for every row and binds nothing, so it goes with empty `scopeParams`.
constexpr std::string_view kEveryone = "1 = 1";

}  // namespace

Outcome<LeaderboardResult> Handle(RequestContext& ctx, const GetLeaderboardRequest& request) {
  const auto ranking =
      CheckRanking(ctx, request.statisticName, request.maxResultsCount, request.version);
  if (!ranking) return ranking.error();
  if (request.startPosition < 0) {
    return Fail(ErrorCode::InvalidRequest, "startPosition must not be negative");
  }
  return Page(ctx, ranking.value(), kEveryone, {}, request.startPosition, request.maxResultsCount);
}

Outcome<LeaderboardResult> Handle(RequestContext& ctx,
                                  const GetLeaderboardAroundPlayerRequest& request) {
  const auto ranking =
      CheckRanking(ctx, request.statisticName, request.maxResultsCount, request.version);
  if (!ranking) return ranking.error();
  if (auto refusal = LimitText("playerId", request.playerId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  const std::string player = request.playerId.empty() ? ctx.playerId : request.playerId;
  if (!PlayerExists(ctx, player)) return AccountNotFound();
  const std::vector<SqlValue> key{ctx.titleId, ranking.value().name,
                                  std::int64_t{ranking.value().version}};
  const auto own = ctx.tx.Query(
      "SELECT value FROM statistics WHERE title_id = ? AND name = ? AND version = ? AND "
      "player_id = ?",
      {key[0], key[1], key[2], player});
  // A player without a value has no place to centre on.
  if (own.empty()) return LeaderboardResult{{}, ranking.value().version};
  const std::int64_t value = own.front().Int(0);
  // Counts who sorts before the player: a higher value, or the same value with a smaller id. That
  // count is the player's zero-based position.
  const auto ahead = ctx.tx.Query(
      "SELECT COUNT(*) FROM statistics WHERE title_id = ? AND name = ? AND version = ? AND "
      "(value > ? OR (value = ? AND player_id < ?))",
      {key[0], key[1], key[2], value, value, player});
  const auto rank = static_cast<std::int32_t>(ahead.empty() ? 0 : ahead.front().Int(0));
  // With 7 players ahead and 5 results, start is 7 - 2 = 5 and the page covers 5 to 9 with the
  // player in the middle. With 1 ahead, 1 - 2 is raised to 0. Near the end the page is just
  // shorter.
  const std::int32_t start = std::max(0, rank - request.maxResultsCount / 2);
  return Page(ctx, ranking.value(), kEveryone, {}, start, request.maxResultsCount);
}

Outcome<LeaderboardResult> Handle(RequestContext& ctx, const GetFriendLeaderboardRequest& request) {
  const auto ranking =
      CheckRanking(ctx, request.statisticName, request.maxResultsCount, request.version);
  if (!ranking) return ranking.error();
  if (request.startPosition < 0) {
    return Fail(ErrorCode::InvalidRequest, "startPosition must not be negative");
  }
  // The caller is bound twice, as a member of the board and as the owner of the friend list.
  // Inside the subquery the bare column names belong to friends, not to the outer statistics row.
  return Page(ctx, ranking.value(),
              "(s.player_id = ? OR s.player_id IN "
              "(SELECT friend_id FROM friends WHERE title_id = ? AND player_id = ?))",
              {ctx.playerId, ctx.titleId, ctx.playerId}, request.startPosition,
              request.maxResultsCount);
}

}  // namespace service
