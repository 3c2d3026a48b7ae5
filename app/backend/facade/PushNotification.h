#pragma once

#include <string>

#include "backend/HalvethServer.h"

namespace glint {

class HalvethServer::PushNotification {
 public:
  PushNotification() = delete;
  class Client;
};

// Registers this device with a push service; no device token is sent. With a message, the
// service sends it back as a first notification.
class HalvethServer::PushNotification::Client {
 public:
  Client() = delete;

  static void RegisterIOSPushNotification();
  static void RegisterIOSPushNotification(const std::string& message);
  // Successes go unlogged.
  static void RegisterAndroidPushNotification();
  static void RegisterAndroidPushNotification(const std::string& message);
};

}  // namespace glint
