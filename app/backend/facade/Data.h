#pragma once

#include <functional>
#include <map>
#include <string>

#include "api/PlayerDataOperations.h"
#include "backend/HalvethServer.h"

namespace glint {

class HalvethServer::Data {
 public:
  Data() = delete;
  class Client;
};

// The signed-in player's user data and the app's title data.
class HalvethServer::Data::Client {
 public:
  using Callback = std::function<void()>;
  using UserDataMap = std::map<std::string, service::UserDataEntry>;
  using TitleDataMap = std::map<std::string, std::string>;
  using UserDataCallback = std::function<void(const UserDataMap&)>;
  using TitleDataCallback = std::function<void(const TitleDataMap&)>;

  Client() = delete;

  // Exactly these entries, in one request whatever its size; the outcome is only logged.
  static void SetUserData(const std::map<std::string, std::string>& data);
  // Every entry of the signed-in player.
  static void GetUserData(UserDataCallback resultCallback, Callback errorCallback = {});
  // Every entry of the app's title data; an app with none ends on `errorCallback`.
  static void GetTitlesData(TitleDataCallback resultCallback, Callback errorCallback = {});
};

}  // namespace glint
