#include <cctype>
#include <cstdio>

#include "core/Handlers.h"
#include "core/Validation.h"

namespace service {
namespace {

// Indexed by the numeric value of the request's platform, so the order must follow that enum. The
// names are stored and form part of the registration's key, so renaming one would strand existing
// rows.
constexpr std::string_view kPlatformNames[] = {"ios", "android"};

// Keeps the key's folders; every other byte outside the unreserved set is escaped.
std::string EncodedPath(std::string_view key) {
  // Works byte by byte: "a b/é.png" in UTF-8 becomes "a%20b/%C3%A9.png". The unsigned char
  // matters, as isalnum is undefined for negative values.
  std::string encoded;
  for (const unsigned char c : key) {
    const bool plain = std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      encoded.push_back(static_cast<char>(c));
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      encoded += escape;
    }
  }
  return encoded;
}

// Needs a non-empty key, because front() on an empty view is undefined. Only a whole ".." segment
// counts: "a/../b" and "a/.." are caught, while "a/..b" passes.
bool LeavesContentFolder(std::string_view key) {
  return key.front() == '/' || key == ".." || key.starts_with("../") || key.ends_with("/..") ||
         key.find("/../") != std::string_view::npos;
}

}  // namespace

Outcome<Done> Handle(RequestContext& ctx, const RegisterForPushNotificationsRequest& request) {
  const FieldLimits& limits = ctx.settings.limits;
  if (auto refusal = LimitText("deviceToken", request.deviceToken.value_or(""), limits.textBytes)) {
    return *refusal;
  }
  if (auto refusal = LimitText("confirmationMessage", request.confirmationMessage.value_or(""),
                               limits.textBytes)) {
    return *refusal;
  }
  const auto optionalText = [](const std::optional<std::string>& text) {
    return text ? SqlValue(*text) : SqlValue();
  };
  ctx.tx.Write(
      "INSERT INTO push_registrations (title_id, player_id, platform, device_token, "
      "confirmation_message, registered_at) VALUES (?, ?, ?, ?, ?, ?) "
      "ON CONFLICT (title_id, player_id, platform) DO UPDATE SET "
      "device_token = excluded.device_token, confirmation_message = excluded.confirmation_message, "
      "registered_at = excluded.registered_at",
      {ctx.titleId, ctx.playerId,
       std::string(kPlatformNames[static_cast<std::size_t>(request.platform)]),
       optionalText(request.deviceToken), optionalText(request.confirmationMessage), ctx.NowMs()});
  // FIXME: no push delivery is wired yet, so the confirmation message is only kept.
  return Done{};
}

Outcome<GetTitleNewsRequest::Result> Handle(RequestContext& ctx,
                                            const GetTitleNewsRequest& request) {
  const std::int32_t count = request.count.value_or(ctx.settings.defaultNewsCount);
  // The configured default passes through the same test as a requested count. Zero and negatives
  // are refused before the cast, which would turn -1 into a huge unsigned number.
  if (count <= 0 || static_cast<std::size_t>(count) > ctx.settings.limits.listItems) {
    return Fail(ErrorCode::InvalidRequest,
                "count must be 1 to " + std::to_string(ctx.settings.limits.listItems));
  }
  GetTitleNewsRequest::Result result;
  for (const SqlRow& row :
       ctx.tx.Query("SELECT news_id, title, body, published_at FROM news WHERE title_id = ? "
                    "ORDER BY published_at DESC, news_id LIMIT ?",
                    {ctx.titleId, std::int64_t{count}})) {
    result.news.push_back(NewsItem{row.Text(0), row.Text(1), row.Text(2), FromMs(row.Int(3))});
  }
  return result;
}

Outcome<GetContentDownloadUrlRequest::Result> Handle(RequestContext& ctx,
                                                     const GetContentDownloadUrlRequest& request) {
  if (auto refusal = RequireText("key", request.key, ctx.settings.limits.keyBytes)) {
    return *refusal;
  }
  if (LeavesContentFolder(request.key)) {
    return Fail(ErrorCode::InvalidRequest, "key must name a file inside the title's content");
  }
  const ServiceSettings& settings = ctx.settings;
  const std::string& base = request.thruCDN && !settings.cdnBaseUrl.empty()
                                ? settings.cdnBaseUrl
                                : settings.contentBaseUrl;
  if (base.empty()) {
    return Fail(ErrorCode::NotFound, "This service offers no content downloads");
  }
  if (settings.contentExists && !settings.contentExists(ctx.titleId, request.key)) {
    return Fail(ErrorCode::NotFound, "The title has no content file " + request.key);
  }
  return GetContentDownloadUrlRequest::Result{base + ctx.titleId + "/" + EncodedPath(request.key)};
}

}  // namespace service
