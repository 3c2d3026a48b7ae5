/*
 * Signs players in by a device or custom identifier, creating the account when asked, and links
 * further devices to the caller's account. Both sign-ins share one path: try the identity, claim
 * it if unknown, count the new account against the address, insert the player, then start the
 * session. Winning the claim decides which of several concurrent requests creates the account, so
 * it comes before the counting and the player row.
 */
#include <algorithm>
#include <cctype>

#include "core/Handlers.h"
#include "core/PlayerDirectory.h"
#include "core/Sessions.h"
#include "core/Validation.h"
#include "security/Random.h"

namespace service {
namespace {

// Eight random bytes become a 16-character id in upper-case hex.
constexpr std::size_t kPlayerIdBytes = 8;
// The kind is part of an identity's key, so the same text as a device id and as a custom id makes
// two separate identities.
constexpr std::string_view kDeviceKind = "device";
constexpr std::string_view kCustomKind = "custom";

std::string NewPlayerId() {
  std::string id = RandomHex(kPlayerIdBytes);
  std::transform(id.begin(), id.end(), id.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

std::optional<std::string> IdentityOwner(RequestContext& ctx, std::string_view kind,
                                         const std::string& identifier) {
  const auto rows = ctx.tx.Query(
      "SELECT player_id FROM identities WHERE title_id = ? AND kind = ? AND identifier = ?",
      {ctx.titleId, std::string(kind), identifier});
  if (rows.empty()) return std::nullopt;
  return rows.front().Text(0);
}

// Signs in the account the identifier belongs to; AccountNotFound when it belongs to none.
Outcome<SignInResult> StartSessionOfIdentity(RequestContext& ctx, std::string_view kind,
                                             const std::string& identifier) {
  // StartSessionOf puts its own two parameters in front, so these three fill the subquery's
  // placeholders in order. An unknown identifier makes the subquery null, which equals no
  // player_id, and the update then finds no row.
  return StartSessionOf(ctx,
                        "(SELECT player_id FROM identities WHERE title_id = ? AND kind = ? "
                        "AND identifier = ?)",
                        {ctx.titleId, std::string(kind), identifier}, false);
}

// Claims the identifier for `playerId`; false when another request claimed it first.
bool ClaimIdentity(RequestContext& ctx, std::string_view kind, const std::string& identifier,
                   const std::string& playerId) {
  // A conflict inserts no row instead of failing the statement, so the row count tells whether
  // this request won.
  return ctx.tx.Execute(
             "INSERT INTO identities (title_id, kind, identifier, player_id) VALUES (?, ?, ?, ?) "
             "ON CONFLICT (title_id, kind, identifier) DO NOTHING",
             {ctx.titleId, std::string(kind), identifier, playerId}) == 1;
}

// Counts a new account against the caller's address, in windows of a fixed length; refused
// once the window's allowance is spent. The row exists before it is locked, so concurrent
// creations from one address queue on it.
Refusal CountNewAccount(RequestContext& ctx) {
  const ServiceSettings& settings = ctx.settings;
  ctx.tx.Write(
      "INSERT INTO account_creations (title_id, client_address, window_started, created) "
      "VALUES (?, ?, ?, 0) ON CONFLICT (title_id, client_address) DO NOTHING",
      {ctx.titleId, ctx.clientAddress, ctx.NowMs()});
  const auto rows = ctx.tx.Query(
      "SELECT window_started, created FROM account_creations "
      "WHERE title_id = ? AND client_address = ?",
      {ctx.titleId, ctx.clientAddress}, RowLock::ForUpdate);
  if (rows.empty()) return std::nullopt;
  std::int64_t windowStarted = rows.front().Int(0);
  std::int64_t created = rows.front().Int(1);
  // A window opens at the first creation after the last one ran out, not on the clock's hour. With
  // a one-hour window opened at 10:20, a request at 11:19 still counts in it and one at 11:20
  // opens a new one.
  if (ctx.NowMs() - windowStarted >= settings.newAccountWindow.count()) {
    windowStarted = ctx.NowMs();
    created = 0;
  }
  // With 100 allowed, the creation that finds 99 passes and stores 100; the next one in that
  // window is refused.
  if (created >= settings.newAccountsPerAddress) {
    return Fail(ErrorCode::TooManyAttempts,
                "Too many new accounts from this address; try again later");
  }
  ctx.tx.Write(
      "UPDATE account_creations SET window_started = ?, created = ? "
      "WHERE title_id = ? AND client_address = ?",
      {windowStarted, created + 1, ctx.titleId, ctx.clientAddress});
  return std::nullopt;
}

Outcome<SignInResult> SignInWithIdentity(RequestContext& ctx, const std::string& titleId,
                                         std::string_view kind, std::string_view field,
                                         const std::string& identifier, bool createAccount) {
  if (auto refusal = RequireTitleId(titleId, ctx.settings.limits)) return *refusal;
  // The title comes from the request here, and the queries below all read it from the context, so
  // it must be set before the first of them and after its check.
  ctx.titleId = titleId;
  if (auto refusal = RequireText(field, identifier, ctx.settings.limits.idBytes)) return *refusal;
  auto existing = StartSessionOfIdentity(ctx, kind, identifier);
  if (existing || !createAccount) return existing;
  const std::string playerId = NewPlayerId();
  // Else a concurrent sign-in of the same device created the account a moment ago.
  if (!ClaimIdentity(ctx, kind, identifier, playerId)) {
    // The account now belongs to the other request's player, so this sign-in reports it as not
    // newly created and leaves the address's count alone.
    return StartSessionOfIdentity(ctx, kind, identifier);
  }
  // The refusal rolls the claim back with it.
  if (auto refusal = CountNewAccount(ctx)) return *refusal;
  // The player row must be in place before StartSession, whose UPDATE would otherwise match
  // nothing and answer AccountNotFound.
  ctx.tx.Write("INSERT INTO players (title_id, player_id, created_at) VALUES (?, ?, ?)",
               {ctx.titleId, playerId, ctx.NowMs()});
  return StartSession(ctx, playerId, true);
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

Outcome<Done> Handle(RequestContext& ctx, const LinkDeviceIdRequest& request) {
  if (auto refusal = RequireText("deviceId", request.deviceId, ctx.settings.limits.idBytes)) {
    return *refusal;
  }
  if (ClaimIdentity(ctx, kDeviceKind, request.deviceId, ctx.playerId)) return Done{};
  // Linking a device the caller already holds succeeds, so a repeated request does no harm. When
  // no owner is found the empty optional equals no player id, and the link is refused.
  if (IdentityOwner(ctx, kDeviceKind, request.deviceId) == ctx.playerId) return Done{};
  return Fail(ErrorCode::AlreadyTaken, "This device is linked to another account");
}

}  // namespace service
