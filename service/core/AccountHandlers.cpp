#include <algorithm>

#include "core/Handlers.h"
#include "core/PlayerDirectory.h"
#include "core/Validation.h"

namespace service {
namespace {

// Tests bytes, not characters. The lambda takes unsigned char because plain char may be signed:
// byte 0xC3 of a UTF-8 letter would then be -61, fall below 0x20 and get the name refused.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// The column name becomes part of the SQL text, so it must be a fixed name from the code and never
// request data; the value is bound. Only the given title is searched, so two titles may hold the
// same user name.
bool IsTaken(RequestContext& ctx, std::string_view column, const std::string& value) {
  const std::string sql =
      "SELECT 1 FROM passwords WHERE title_id = ? AND " + std::string(column) + " = ?";
  return !ctx.tx.Query(sql, {ctx.titleId, value}).empty();
}

}  // namespace

Outcome<UpdateDisplayNameRequest::Result> Handle(RequestContext& ctx,
                                                 const UpdateDisplayNameRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = LimitText("displayName", request.displayName, limits.textBytes)) {
    return *refusal;
  }
  const std::size_t length = Utf8Length(request.displayName);
  if (length < limits.minDisplayNameChars || length > limits.maxDisplayNameChars ||
      HasControlCharacter(request.displayName)) {
    return Fail(ErrorCode::InvalidRequest,
                "displayName must be " + std::to_string(limits.minDisplayNameChars) + " to " +
                    std::to_string(limits.maxDisplayNameChars) + " printable characters");
  }
  ctx.tx.Write("UPDATE players SET display_name = ? WHERE title_id = ? AND player_id = ?",
               {request.displayName, ctx.titleId, ctx.playerId});
  return UpdateDisplayNameRequest::Result{request.displayName};
}

Refusal CheckNewPassword(RequestContext& ctx, const AddUsernamePasswordRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = RequireText("username", request.username, limits.idBytes)) return refusal;
  if (auto refusal = RequireEmail("email", request.email, limits)) return refusal;
  if (auto refusal = LimitText("password", request.password, limits.passwordBytes)) return refusal;
  if (request.password.size() < limits.minPasswordBytes) {
    return Fail(
        ErrorCode::InvalidRequest,
        "password must have at least " + std::to_string(limits.minPasswordBytes) + " characters");
  }
  if (!ctx.tx
           .Query("SELECT 1 FROM passwords WHERE title_id = ? AND player_id = ?",
                  {ctx.titleId, ctx.playerId})
           .empty()) {
    return Fail(ErrorCode::Conflict, "The account already has a user name and password");
  }
  // One answer for either, so the refusal does not say which e-mail addresses have accounts.
  if (IsTaken(ctx, "username", request.username) ||
      IsTaken(ctx, "email", NormalisedEmail(request.email))) {
    return Fail(ErrorCode::AlreadyTaken, "This user name or e-mail address cannot be used");
  }
  return std::nullopt;
}

Outcome<AddUsernamePasswordRequest::Result> Handle(RequestContext& ctx,
                                                   const AddUsernamePasswordRequest& request,
                                                   const std::string& passwordHash) {
  // Checked again: another request may have taken a name while the hash was made.
  if (auto refusal = CheckNewPassword(ctx, request)) return *refusal;
  ctx.tx.Write(
      "INSERT INTO passwords (title_id, player_id, username, email, password_hash) "
      "VALUES (?, ?, ?, ?, ?)",
      {ctx.titleId, ctx.playerId, request.username, NormalisedEmail(request.email), passwordHash});
  return AddUsernamePasswordRequest::Result{request.username};
}

Outcome<Done> Handle(RequestContext& ctx, const AddOrUpdateContactEmailRequest& request) {
  if (auto refusal = RequireEmail("email", request.email, ctx.settings.limits)) return *refusal;
  ctx.tx.Write("UPDATE players SET contact_email = ? WHERE title_id = ? AND player_id = ?",
               {request.email, ctx.titleId, ctx.playerId});
  return Done{};
}

Outcome<Done> Handle(RequestContext& ctx, const RemoveContactEmailRequest&) {
  ctx.tx.Write("UPDATE players SET contact_email = NULL WHERE title_id = ? AND player_id = ?",
               {ctx.titleId, ctx.playerId});
  return Done{};
}

Outcome<AccountInfo> Handle(RequestContext& ctx, const GetAccountInfoRequest& request) {
  const bool named =
      !request.playerId.empty() || !request.email.empty() || !request.username.empty();
  const auto player = named ? FindPlayer(ctx, request.playerId, request.email, request.username)
                            : Outcome<std::string>(ctx.playerId);
  if (!player) return player.error();
  const auto rows = ctx.tx.Query(
      "SELECT p.display_name, p.created_at, w.username FROM players p "
      "LEFT JOIN passwords w ON w.title_id = p.title_id AND w.player_id = p.player_id "
      "WHERE p.title_id = ? AND p.player_id = ?",
      {ctx.titleId, player.value()});
  if (rows.empty()) return AccountNotFound();
  const SqlRow& row = rows.front();
  // Another player's account shows only what their profile shows anyone.
  if (player.value() != ctx.playerId) return AccountInfo{player.value(), {}, row.Text(0), {}};
  return AccountInfo{player.value(), row.Text(2), row.Text(0), FromMs(row.Int(1))};
}

}  // namespace service
