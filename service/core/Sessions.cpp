#include "core/Sessions.h"

#include "security/SessionTickets.h"

namespace service {

SignInResult StartSession(RequestContext& ctx, const std::string& playerId, bool newlyCreated) {
  SignInResult result;
  result.playerId = playerId;
  result.newlyCreated = newlyCreated;
  // The row lock orders the player's sign-ins, so their sessions are numbered without gaps.
  const auto rows = ctx.tx.Query(
      "SELECT last_login_at, sessions_started FROM players WHERE title_id = ? AND player_id = ?",
      {ctx.titleId, playerId}, RowLock::ForUpdate);
  std::int64_t started = 0;
  if (!rows.empty()) {
    if (auto last = rows.front().OptionalInt(0)) result.lastLoginTime = FromMs(*last);
    started = rows.front().Int(1);
  }
  const std::int64_t sequence = started + 1;
  ctx.tx.Write(
      "UPDATE players SET last_login_at = ?, sessions_started = ? "
      "WHERE title_id = ? AND player_id = ?",
      {ctx.NowMs(), sequence, ctx.titleId, playerId});
  ctx.tx.Write(
      "DELETE FROM sessions WHERE title_id = ? AND player_id = ? "
      "AND (expires_at <= ? OR sequence <= ?)",
      {ctx.titleId, playerId, ctx.NowMs(), sequence - ctx.settings.liveSessionsPerPlayer});
  result.ticket = SessionTickets::Issue(ctx.tx, NewSession{{ctx.titleId, playerId},
                                                           ctx.now + ctx.settings.ticketLifetime,
                                                           ctx.clientAddress,
                                                           sequence});
  return result;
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
