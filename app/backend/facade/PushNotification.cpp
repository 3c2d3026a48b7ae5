/*
 * Turns four static calls into one kind of registration request, which varies only in its platform
 * and in whether it carries a confirmation message. Each public method builds the request through
 * Registration and hands it to the sender for its platform, and nothing comes back to the caller.
 */
#include "backend/facade/PushNotification.h"

#include <optional>

#include "api/ContentOperations.h"
#include "backend/facade/FacadeCall.h"

namespace glint {

namespace {

// Without a message the field stays nullopt. An empty string is not the same: it still makes the
// field present, with empty text.
service::RegisterForPushNotificationsRequest Registration(
    service::PushPlatform platform, std::optional<std::string> message = std::nullopt) {
  return {.platform = platform, .deviceToken = std::nullopt, .confirmationMessage = message};
}

void RegisterIOS(const service::RegisterForPushNotificationsRequest& request) {
  facade::SendLogged(request, "Registered iOS Notification", facade::kErrorLine);
}

void RegisterAndroid(const service::RegisterForPushNotificationsRequest& request) {
  facade::Send(
      request, [](service::Done) {}, facade::kErrorLine);
}

}  // namespace

void HalvethServer::PushNotification::Client::RegisterIOSPushNotification() {
  RegisterIOS(Registration(service::PushPlatform::Ios));
}

void HalvethServer::PushNotification::Client::RegisterIOSPushNotification(
    const std::string& message) {
  RegisterIOS(Registration(service::PushPlatform::Ios, message));
}

void HalvethServer::PushNotification::Client::RegisterAndroidPushNotification() {
  RegisterAndroid(Registration(service::PushPlatform::Android));
}

void HalvethServer::PushNotification::Client::RegisterAndroidPushNotification(
    const std::string& message) {
  RegisterAndroid(Registration(service::PushPlatform::Android, message));
}

}  // namespace glint
