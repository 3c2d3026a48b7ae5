#pragma once

#include <functional>
#include <string>

#include "backend/HalvethServer.h"

namespace glint {

class HalvethServer::User {
 public:
  User() = delete;
  class Client;
};

// The signed-in player's account and friends.
class HalvethServer::User::Client {
 public:
  using Callback = std::function<void()>;

  Client() = delete;

  // Sent as it is: the service judges the name.
  static void UpdateDisplayName(const std::string& newUserName, Callback resultCallback,
                                Callback errorCallback = {});
};

}  // namespace glint
