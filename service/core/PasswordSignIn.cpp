#include "core/PasswordSignIn.h"

#include <algorithm>

#include "core/Sessions.h"
#include "core/Validation.h"

namespace service {
namespace {

struct WrongPasswordCount {
  std::int64_t failures = 0;
  std::int64_t lockedUntil = 0;
};

// Creates the count's row when it has none and only then locks it: a lock on a row that does
// not exist yet holds no concurrent attempt back.
WrongPasswordCount LockCount(RequestContext& ctx, const std::string& counter) {
  ctx.tx.Write(
      "INSERT INTO sign_in_attempts (title_id, identifier, failures, locked_until) "
      "VALUES (?, ?, 0, 0) ON CONFLICT (title_id, identifier) DO NOTHING",
      {ctx.titleId, counter});
  const auto rows = ctx.tx.Query(
      "SELECT failures, locked_until FROM sign_in_attempts WHERE title_id = ? AND identifier = ?",
      {ctx.titleId, counter}, RowLock::ForUpdate);
  if (rows.empty()) return {};
  return {rows.front().Int(0), rows.front().Int(1)};
}

// Adds one wrong password; past the free ones each locks for twice as long as the last.
void CountWrongPassword(RequestContext& ctx, const std::string& counter,
                        const WrongPasswordCount& count, std::int64_t free) {
  const ServiceSettings& settings = ctx.settings;
  const std::int64_t failures = count.failures + 1;
  std::int64_t lockedUntil = count.lockedUntil;
  if (failures > free) {
    const std::int64_t doublings = std::min<std::int64_t>(failures - free - 1, 30);
    const std::int64_t window = std::min<std::int64_t>(settings.firstLockout.count() << doublings,
                                                       settings.longestLockout.count());
    lockedUntil = ctx.NowMs() + window;
  }
  ctx.tx.Write(
      "UPDATE sign_in_attempts SET failures = failures + 1, locked_until = ? "
      "WHERE title_id = ? AND identifier = ?",
      {lockedUntil, ctx.titleId, counter});
}

Outcome<PasswordAttempt> Begin(RequestContext& ctx, const std::string& titleId,
                               std::string_view column, const std::string& name,
                               const std::string& password) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = RequireTitleId(titleId, limits)) return *refusal;
  ctx.titleId = titleId;
  if (auto refusal = RequireText(column, name, limits.idBytes)) return *refusal;
  if (auto refusal = RequireText("password", password, limits.passwordBytes)) return *refusal;
  const std::string sql = "SELECT player_id, password_hash FROM passwords WHERE title_id = ? AND " +
                          std::string(column) + " = ?";
  const auto rows = ctx.tx.Query(sql, {ctx.titleId, name});
  PasswordAttempt attempt;
  attempt.titleId = ctx.titleId;
  if (!rows.empty()) {
    attempt.playerId = rows.front().Text(0);
    attempt.passwordHash = rows.front().Text(1);
  }
  // Wrong passwords count against the account whichever name they came with; names of no
  // account count on their own, so both lock out alike. Each counts once for the account and
  // once for the account from this address; the account's own count locks out only addresses
  // it holds no session from, so an attacker elsewhere never locks the owner out.
  const std::string account =
      rows.empty() ? std::string(column) + ":" + name : "player:" + attempt.playerId;
  const std::string fromHere = account + "@" + ctx.clientAddress;
  const WrongPasswordCount accountCount = LockCount(ctx, account);
  const WrongPasswordCount hereCount = LockCount(ctx, fromHere);
  const bool ownersAddress = !rows.empty() && SignedInFrom(ctx, attempt.playerId);
  const bool accountLocked = accountCount.lockedUntil > ctx.NowMs() && !ownersAddress;
  if (hereCount.lockedUntil > ctx.NowMs() || accountLocked) {
    return Fail(ErrorCode::TooManyAttempts, "Too many wrong passwords; try again later");
  }
  CountWrongPassword(ctx, account, accountCount, ctx.settings.freeWrongPasswordsPerAccount);
  CountWrongPassword(ctx, fromHere, hereCount, ctx.settings.freeWrongPasswords);
  attempt.counters = {account, fromHere};
  // The same answer whether or not the name exists.
  attempt.wrongPassword =
      Fail(ErrorCode::InvalidCredentials,
           "The " + std::string(column == "email" ? "e-mail address" : "user name") +
               " or the password is wrong");
  return attempt;
}

}  // namespace

Outcome<PasswordAttempt> BeginPasswordSignIn(RequestContext& ctx,
                                             const LoginWithEmailRequest& request) {
  return Begin(ctx, request.titleId, "email", NormalisedEmail(request.email), request.password);
}

Outcome<PasswordAttempt> BeginPasswordSignIn(RequestContext& ctx,
                                             const LoginWithUsernameRequest& request) {
  return Begin(ctx, request.titleId, "username", request.username, request.password);
}

Outcome<SignInResult> FinishPasswordSignIn(RequestContext& ctx, const PasswordAttempt& attempt) {
  ctx.titleId = attempt.titleId;
  for (const std::string& counter : attempt.counters) {
    ctx.tx.Write("DELETE FROM sign_in_attempts WHERE title_id = ? AND identifier = ?",
                 {ctx.titleId, counter});
  }
  return StartSession(ctx, attempt.playerId, false);
}

}  // namespace service
