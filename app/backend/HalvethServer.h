#pragma once

namespace glint {

// The app's only door to the hosted game-backend service. Never instantiated: its groups hold
// static operations, each sending one request through the service client bound by
// FacadeBinding (backend/facade/FacadeBinding.h). Each group lives in its own header under
// backend/facade/.
class HalvethServer {
 public:
  HalvethServer() = delete;

  class Login;
  class User;
  class Data;
  class PublishData;
  class Statistics;
  class Leaderboard;
  class Economy;
  class PushNotification;
  class Content;
};

}  // namespace glint
