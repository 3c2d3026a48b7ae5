#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "api/PlayerDataOperations.h"
#include "backend/HalvethServer.h"

namespace glint {

class HalvethServer::PublishData {
 public:
  PublishData() = delete;
  class Client;
};

// Data kept for every app of the publisher. Failures are only logged.
class HalvethServer::PublishData::Client {
 public:
  using PublisherDataCallback = std::function<void(const std::map<std::string, std::string>&)>;
  using UserPublisherDataCallback =
      std::function<void(const std::map<std::string, service::UserDataEntry>&)>;

  Client() = delete;

  static void GetPublishData(const std::vector<std::string>& keys,
                             PublisherDataCallback resultCallback);
  // The publisher-level user data of `playerId`.
  static void GetUserPublisherData(const std::string& playerId,
                                   const std::vector<std::string>& keys,
                                   UserPublisherDataCallback resultCallback);
};

}  // namespace glint
