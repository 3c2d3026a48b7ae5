/*
 * Looks up players within the caller's title, by id or by the e-mail address and user name kept
 * with their password. FindPlayer combines these lookups and insists that they agree, and the
 * other handlers share its AccountNotFound answer.
 */
#include "core/PlayerDirectory.h"

#include <optional>

#include "core/Validation.h"

namespace service {
namespace {

// `sql` must take the title and then the value, and select the player id first. No matching row
// gives an empty result.
std::optional<std::string> ByPasswordColumn(RequestContext& ctx, std::string_view sql,
                                            std::string value) {
  const auto rows = ctx.tx.Query(sql, {ctx.titleId, std::move(value)});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

}  // namespace

ServiceError AccountNotFound() {
  return Fail(ErrorCode::AccountNotFound, "No account matches the request");
}

bool PlayerExists(RequestContext& ctx, std::string_view playerId) {
  return !ctx.tx
              .Query("SELECT 1 FROM players WHERE title_id = ? AND player_id = ?",
                     {ctx.titleId, std::string(playerId)})
              .empty();
}

Outcome<std::string> FindPlayer(RequestContext& ctx, std::string_view playerId,
                                std::string_view email, std::string_view username) {
  const FieldLimits& limits = ctx.settings.limits;
  for (std::string_view value : {playerId, email, username}) {
    if (auto refusal = LimitText("account identifier", value, limits.idBytes)) return *refusal;
  }
  std::optional<std::string> found;
  // Takes the first account found and then accepts only the same one again. If the e-mail address
  // leads to A1 and the user name to B2, the second call returns false and the lookup fails.
  const auto agree = [&](std::optional<std::string> candidate) {
    if (!candidate || (found && *found != *candidate)) return false;
    found = std::move(candidate);
    return true;
  };
  if (!playerId.empty() &&
      !agree(PlayerExists(ctx, playerId) ? std::optional(std::string(playerId)) : std::nullopt)) {
    return AccountNotFound();
  }
  // The address is normalised as it is for sign-in, while the user name below is matched as given.
  if (!email.empty() && !agree(ByPasswordColumn(
                            ctx, "SELECT player_id FROM passwords WHERE title_id = ? AND email = ?",
                            NormalisedEmail(email)))) {
    return AccountNotFound();
  }
  if (!username.empty() &&
      !agree(ByPasswordColumn(ctx,
                              "SELECT player_id FROM passwords WHERE title_id = ? AND username = ?",
                              std::string(username)))) {
    return AccountNotFound();
  }
  // Reached with nothing found only when all three identifiers were empty.
  if (!found) return AccountNotFound();
  return *found;
}

std::string DisplayNameOf(RequestContext& ctx, std::string_view playerId) {
  const auto rows =
      ctx.tx.Query("SELECT display_name FROM players WHERE title_id = ? AND player_id = ?",
                   {ctx.titleId, std::string(playerId)});
  // An unknown player also gives an empty name, so this cannot serve as an existence check.
  return rows.empty() ? std::string() : rows.front().Text(0);
}

}  // namespace service
