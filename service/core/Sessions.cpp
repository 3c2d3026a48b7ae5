/*
 * Turns an account into a signed-in session inside the caller's transaction. One UPDATE stamps the
 * login times and hands out the next session number; that number decides which older sessions are
 * deleted, and the ticket is issued last. Sign-ins that hold a player id and those that look it up
 * by SQL share this path. A separate read tells whether the player has an unexpired session from
 * the caller's address.
 */
#include "core/Sessions.h"

#include "core/PlayerDirectory.h"
#include "security/SessionTickets.h"

namespace service {

Outcome<SignInResult> StartSessionOf(RequestContext& ctx, std::string_view playerIdSql,
                                     std::vector<SqlValue> params, bool newlyCreated) {
  // One statement finds the player, locks the row and numbers the session; the lock orders
  // the player's sign-ins, so the numbers have no gaps.
  params.insert(params.begin(), {ctx.NowMs(), ctx.titleId});
  const auto rows = ctx.tx.Query(
      "UPDATE players SET previous_login_at = last_login_at, last_login_at = ?, "
      "sessions_started = sessions_started + 1 WHERE title_id = ? AND player_id = " +
          std::string(playerIdSql) + " RETURNING player_id, previous_login_at, sessions_started",
      params);
  if (rows.empty()) return AccountNotFound();
  SignInResult result;
  result.playerId = rows.front().Text(0);
  result.newlyCreated = newlyCreated;
  // SET reads the row as it was before the statement, so this is the sign-in before the current
  // one; a null leaves lastLoginTime unset.
  if (auto last = rows.front().OptionalInt(1)) result.lastLoginTime = FromMs(*last);
  const std::int64_t sequence = rows.front().Int(2);
  // With a limit of 25 and sequence 30, numbers up to 5 go, leaving at most 6 to 29 plus the
  // session issued below.
  ctx.tx.Write(
      "DELETE FROM sessions WHERE title_id = ? AND player_id = ? "
      "AND (expires_at <= ? OR sequence <= ?)",
      {ctx.titleId, result.playerId, ctx.NowMs(), sequence - ctx.settings.liveSessionsPerPlayer});
  result.ticket = SessionTickets::Issue(ctx.tx, NewSession{{ctx.titleId, result.playerId},
                                                           ctx.now + ctx.settings.ticketLifetime,
                                                           ctx.clientAddress,
                                                           sequence});
  return result;
}

Outcome<SignInResult> StartSession(RequestContext& ctx, const std::string& playerId,
                                   bool newlyCreated) {
  return StartSessionOf(ctx, "?", {playerId}, newlyCreated);
}

bool SignedInFrom(RequestContext& ctx, const std::string& playerId) {
  return !ctx.tx
              .Query(
                  "SELECT 1 FROM sessions WHERE title_id = ? AND player_id = ? "
                  "AND client_address = ? AND expires_at > ?",
                  {ctx.titleId, playerId, ctx.clientAddress, ctx.NowMs()})
              .empty();
}

}  // namespace service
