/*
 * Signs players in by device, custom id, e-mail address or user name, and links devices to
 * existing accounts. Device and custom ids share one path that can create the account on first
 * use; the two password forms share another that counts failures and locks out. Both paths set the
 * context's title before their first query and end in StartSession, which issues the ticket.
 */
#include <algorithm>
#include <cctype>

#include "core/Handlers.h"
#include "core/PlayerDirectory.h"
#include "core/Validation.h"
#include "security/Random.h"
#include "security/SessionTickets.h"

namespace service {
namespace {

constexpr std::size_t kPlayerIdBytes = 8;
constexpr std::string_view kDeviceKind = "device";
constexpr std::string_view kCustomKind = "custom";

std::string NewPlayerId() {
  std::string id = RandomHex(kPlayerIdBytes);
  // Going through unsigned char matters because toupper is undefined for negative values.
  std::transform(id.begin(), id.end(), id.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

// Records the sign-in on the account and starts its session.
SignInResult StartSession(RequestContext& ctx, const std::string& playerId, bool newlyCreated) {
  SignInResult result;
  result.playerId = playerId;
  result.newlyCreated = newlyCreated;
  // Read before the update below, which would otherwise replace the earlier time with the present
  // one. A new account has no earlier time, so lastLoginTime is left unset.
  const auto rows =
      ctx.tx.Query("SELECT last_login_at FROM players WHERE title_id = ? AND player_id = ?",
                   {ctx.titleId, playerId}, RowLock::ForUpdate);
  if (!rows.empty()) {
    if (auto last = rows.front().OptionalInt(0)) result.lastLoginTime = FromMs(*last);
  }
  ctx.tx.Execute("UPDATE players SET last_login_at = ? WHERE title_id = ? AND player_id = ?",
                 {ctx.NowMs(), ctx.titleId, playerId});
  // Clears only this player's expired sessions. Those still running stay, so signing in on one
  // device does not end the session on another.
  ctx.tx.Execute("DELETE FROM sessions WHERE title_id = ? AND player_id = ? AND expires_at <= ?",
                 {ctx.titleId, playerId, ctx.NowMs()});
  result.ticket = SessionTickets::Issue(ctx.tx, Session{ctx.titleId, playerId},
                                        ctx.now + ctx.settings.ticketLifetime);
  return result;
}

// Must come before any query of a sign-in: these requests arrive with an empty title in the
// context, and every statement here filters on it.
Refusal CheckTitle(RequestContext& ctx, const std::string& titleId) {
  if (auto refusal = RequireTitleId(titleId, ctx.settings.limits)) return refusal;
  ctx.titleId = titleId;
  return std::nullopt;
}

// `kind` is part of the key, so the same text used as a device id and as a custom id makes two
// separate identities.
std::optional<std::string> IdentityOwner(RequestContext& ctx, std::string_view kind,
                                         const std::string& identifier) {
  const auto rows = ctx.tx.Query(
      "SELECT player_id FROM identities WHERE title_id = ? AND kind = ? AND identifier = ?",
      {ctx.titleId, std::string(kind), identifier});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

// Claims the identifier for `playerId`; false when another request claimed it first.
bool ClaimIdentity(RequestContext& ctx, std::string_view kind, const std::string& identifier,
                   const std::string& playerId) {
  // One affected row means the insert took place; on a conflict nothing is inserted and the count
  // is 0.
  return ctx.tx.Execute(
             "INSERT INTO identities (title_id, kind, identifier, player_id) VALUES (?, ?, ?, ?) "
             "ON CONFLICT (title_id, kind, identifier) DO NOTHING",
             {ctx.titleId, std::string(kind), identifier, playerId}) == 1;
}

Outcome<SignInResult> SignInWithIdentity(RequestContext& ctx, const std::string& titleId,
                                         std::string_view kind, std::string_view field,
                                         const std::string& identifier, bool createAccount) {
  if (auto refusal = CheckTitle(ctx, titleId)) return *refusal;
  if (auto refusal = RequireText(field, identifier, ctx.settings.limits.idBytes)) return *refusal;
  if (auto owner = IdentityOwner(ctx, kind, identifier)) return StartSession(ctx, *owner, false);
  if (!createAccount) return AccountNotFound();
  const std::string playerId = NewPlayerId();
  // The identifier is claimed before the player row is written, so the loser of a race leaves no
  // account without an identity. It signs in to the winner's account, with newlyCreated false.
  if (!ClaimIdentity(ctx, kind, identifier, playerId)) {
    // A concurrent sign-in of the same device created the account a moment ago.
    if (auto owner = IdentityOwner(ctx, kind, identifier)) return StartSession(ctx, *owner, false);
    return AccountNotFound();
  }
  ctx.tx.Execute("INSERT INTO players (title_id, player_id, created_at) VALUES (?, ?, ?)",
                 {ctx.titleId, playerId, ctx.NowMs()});
  return StartSession(ctx, playerId, true);
}

// Counts a wrong password against the name it was tried for; past the free ones, each locks
// password sign-in for that name twice as long as the last.
void RecordWrongPassword(RequestContext& ctx, const std::string& attemptKey,
                         std::int64_t earlierFailures) {
  const ServiceSettings& settings = ctx.settings;
  const std::int64_t failures = earlierFailures + 1;
  std::int64_t lockedUntil = 0;
  if (failures > settings.freeWrongPasswords) {
    // With the defaults, failures 1 to 5 cost nothing, the 6th locks for 30 seconds, the 7th for
    // 60 and the 12th for 1920. The 13th would give 3840 and is cut to 3600, one hour. Capping the
    // doublings at 30 keeps the shift within 64 bits however high the count goes.
    const std::int64_t doublings =
        std::min<std::int64_t>(failures - settings.freeWrongPasswords - 1, 30);
    const std::int64_t window = std::min<std::int64_t>(settings.firstLockout.count() << doublings,
                                                       settings.longestLockout.count());
    lockedUntil = ctx.NowMs() + window;
  }
  ctx.tx.Execute(
      "INSERT INTO sign_in_attempts (title_id, identifier, failures, locked_until) "
      "VALUES (?, ?, ?, ?) ON CONFLICT (title_id, identifier) DO UPDATE SET "
      "failures = excluded.failures, locked_until = excluded.locked_until",
      {ctx.titleId, attemptKey, failures, lockedUntil});
  // The caller answers with an error, which normally rolls everything back; without this flag the
  // count would be lost.
  ctx.keepChangesOnError = true;
}

// `column` is put straight into the SQL and the error text, so it must be a fixed column name; the
// callers pass "email" or "username". The name itself is bound as a value.
Outcome<SignInResult> SignInWithPassword(RequestContext& ctx, const std::string& titleId,
                                         std::string_view column, const std::string& name,
                                         const std::string& password) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = CheckTitle(ctx, titleId)) return *refusal;
  if (auto refusal = RequireText(column, name, limits.idBytes)) return *refusal;
  if (auto refusal = RequireText("password", password, limits.passwordBytes)) return *refusal;
  const std::string sql = "SELECT player_id, password_hash FROM passwords WHERE title_id = ? AND " +
                          std::string(column) + " = ?";
  const auto rows = ctx.tx.Query(sql, {ctx.titleId, name});
  // Wrong passwords count against the account whichever name they came with; names of no
  // account count on their own, so both lock out alike.
  const std::string attemptKey =
      rows.empty() ? std::string(column) + ":" + name : "player:" + rows.front().Text(0);
  const auto attempts = ctx.tx.Query(
      "SELECT failures, locked_until FROM sign_in_attempts WHERE title_id = ? AND identifier = ?",
      {ctx.titleId, attemptKey}, RowLock::ForUpdate);
  const std::int64_t failures = attempts.empty() ? 0 : attempts.front().Int(0);
  // During a lock even the right password is refused, and the attempt is neither checked nor
  // counted. The lock is over once the present time reaches locked_until. The count remains, so
  // the next wrong password brings a longer lock.
  if (!attempts.empty() && attempts.front().Int(1) > ctx.NowMs()) {
    return Fail(ErrorCode::TooManyAttempts, "Too many wrong passwords; try again later");
  }
  // FIXME: the check runs inside the request's transaction, so on SQLite every other request
  // waits for the hash; verifying before the write would need a second transaction.
  const bool matches = !rows.empty() && ctx.passwords.Matches(password, rows.front().Text(1));
  // Without this call an unknown name would skip the hasher, and the reply time could tell it
  // apart from a known one.
  if (rows.empty()) ctx.passwords.CheckAgainstNothing(password);
  if (!matches) {
    RecordWrongPassword(ctx, attemptKey, failures);
    // The same answer whether or not the name exists.
    return Fail(ErrorCode::InvalidCredentials,
                "The " + std::string(column == "email" ? "e-mail address" : "user name") +
                    " or the password is wrong");
  }
  // A successful sign-in forgets earlier failures, so the next wrong password counts as the first
  // again.
  if (!attempts.empty()) {
    ctx.tx.Execute("DELETE FROM sign_in_attempts WHERE title_id = ? AND identifier = ?",
                   {ctx.titleId, attemptKey});
  }
  return StartSession(ctx, rows.front().Text(0), false);
}

}  // namespace

Outcome<SignInResult> Handle(RequestContext& ctx, const LoginWithDeviceIdRequest& request) {
  return SignInWithIdentity(ctx, request.titleId, kDeviceKind, "deviceId", request.deviceId,
                            request.createAccount);
}

Outcome<SignInResult> Handle(RequestContext& ctx, const LoginWithCustomIdRequest& request) {
  return SignInWithIdentity(ctx, request.titleId, kCustomKind, "customId", request.customId,
                            request.createAccount);
}

Outcome<SignInResult> Handle(RequestContext& ctx, const LoginWithEmailRequest& request) {
  // The address is normalised before the length check and the lookup, so both see the same form
  // that FindPlayer searches for.
  return SignInWithPassword(ctx, request.titleId, "email", NormalisedEmail(request.email),
                            request.password);
}

Outcome<SignInResult> Handle(RequestContext& ctx, const LoginWithUsernameRequest& request) {
  return SignInWithPassword(ctx, request.titleId, "username", request.username, request.password);
}

Outcome<Done> Handle(RequestContext& ctx, const LinkDeviceIdRequest& request) {
  if (auto refusal = RequireText("deviceId", request.deviceId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  // Claiming first leaves no gap between a check and the insert. If the claim fails, the owner
  // decides: linking one's own device again succeeds, and another player's device is refused. A
  // linked device then signs in to this account through LoginWithDeviceId.
  if (ClaimIdentity(ctx, kDeviceKind, request.deviceId, ctx.playerId)) return Done{};
  if (IdentityOwner(ctx, kDeviceKind, request.deviceId) == ctx.playerId) return Done{};
  return Fail(ErrorCode::AlreadyTaken, "This device is linked to another account");
}

}  // namespace service
