/*
 * Describes push registration, title news and content links as request structs with compile-time
 * traits and a kFields list for the codec. All three need a signed-in caller; registering is a
 * write and the other two are reads.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "api/Field.h"
#include "api/OperationTraits.h"
#include "api/Outcome.h"

namespace service {

enum class PushPlatform { Ios, Android };

// Kept for the caller's device, one registration per push platform.
struct RegisterForPushNotificationsRequest {
  static constexpr std::string_view kOperation = "RegisterForPushNotifications";
  static constexpr Access kAccess = Access::Write;
  static constexpr Caller kCaller = Caller::SignedIn;
  using Result = Done;
  // Starts as Android, so code that registers an iOS device has to set it.
  PushPlatform platform = PushPlatform::Android;
  std::optional<std::string> deviceToken;
  // Sent back as a first notification when set.
  std::optional<std::string> confirmationMessage;
  static constexpr auto kFields = std::tuple{
      Field{"platform", &RegisterForPushNotificationsRequest::platform},
      Field{"deviceToken", &RegisterForPushNotificationsRequest::deviceToken},
      Field{"confirmationMessage", &RegisterForPushNotificationsRequest::confirmationMessage}};
};

struct NewsItem {
  std::string newsId;
  std::string title;
  std::string body;
  Timestamp timestamp{};
  static constexpr auto kFields =
      std::tuple{Field{"newsId", &NewsItem::newsId}, Field{"title", &NewsItem::title},
                 Field{"body", &NewsItem::body}, Field{"timestamp", &NewsItem::timestamp}};
};

// Newest first; without a count, the service's default number.
struct GetTitleNewsRequest {
  static constexpr std::string_view kOperation = "GetTitleNews";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  // The list is wrapped in a struct because the codec works from kFields, which a bare vector does
  // not have.
  struct Result {
    std::vector<NewsItem> news;
    static constexpr auto kFields = std::tuple{Field{"news", &Result::news}};
  };
  // Optional instead of defaulting to 0, so that giving no count can be told from asking for zero
  // items.
  std::optional<std::int32_t> count;
  static constexpr auto kFields = std::tuple{Field{"count", &GetTitleNewsRequest::count}};
};

struct GetContentDownloadUrlRequest {
  static constexpr std::string_view kOperation = "GetContentDownloadUrl";
  static constexpr Access kAccess = Access::Read;
  static constexpr Caller kCaller = Caller::SignedIn;
  struct Result {
    std::string url;
    static constexpr auto kFields = std::tuple{Field{"url", &Result::url}};
  };
  std::string key;
  // Starts as true, unlike the other flags among the operations, so a caller that does not want
  // the CDN has to say so.
  bool thruCDN = true;
  static constexpr auto kFields =
      std::tuple{Field{"key", &GetContentDownloadUrlRequest::key},
                 Field{"thruCDN", &GetContentDownloadUrlRequest::thruCDN}};
};

}  // namespace service
