/*
 * Writes and reads the player's entries and reads the app's title data, each call being one
 * asynchronous request whose answer is logged and then passed to a callback. The untyped
 * GetUserData overloads all end in SendUserDataRequest and differ in the player, the keys and the
 * error callback they supply. The typed templates in the header send their own requests and share
 * only LogMissingKey with this code.
 */
#include "backend/facade/Data.h"

#include <utility>

namespace glint {

void HalvethServer::Data::Client::SetUserData(std::map<std::string, std::string> data) {
  service::UpdateUserDataRequest request;
  request.data = std::move(data);
  facade::Send(
      std::move(request), [](service::Done) { engine::LogInfo("Successfully updated user data"); },
      facade::kErrorLine);
}

void HalvethServer::Data::Client::GetUserData(UserDataCallback resultCallback,
                                              Callback errorCallback) {
  // A default request names neither a player nor keys, so it is not narrowed to particular
  // entries.
  SendUserDataRequest({}, std::move(resultCallback), std::move(errorCallback));
}

void HalvethServer::Data::Client::GetUserData(const std::vector<std::string>& keys,
                                              UserDataCallback resultCallback) {
  GetUserData("", keys, std::move(resultCallback));
}

void HalvethServer::Data::Client::GetUserData(const std::string& playerId,
                                              const std::vector<std::string>& keys,
                                              UserDataCallback resultCallback) {
  // The empty error callback means a failure leaves nothing but its log line.
  SendUserDataRequest({.playerId = playerId, .keys = keys}, std::move(resultCallback), {});
}

void HalvethServer::Data::Client::SendUserDataRequest(service::GetUserDataRequest request,
                                                      UserDataCallback resultCallback,
                                                      Callback errorCallback) {
  facade::Send(
      request,
      [resultCallback = std::move(resultCallback)](service::UserDataResult result) {
        engine::LogInfo("Completed!");
        facade::Notify(resultCallback, result.data);
      },
      facade::kErrorLine, std::move(errorCallback));
}

void HalvethServer::Data::Client::GetTitlesData(TitleDataCallback resultCallback,
                                                Callback errorCallback) {
  // The error callback is copied into the lambda rather than moved, because it is needed again as
  // the last argument for a request that fails.
  facade::Send(
      service::GetTitleDataRequest{},
      [resultCallback = std::move(resultCallback), errorCallback](service::KeyValueResult result) {
        // An answer without entries is a successful request, yet it ends on the error callback, so
        // the result callback can count on at least one entry.
        if (result.data.empty()) {
          engine::LogInfo("No keys");
          facade::Notify(errorCallback);
          return;
        }
        engine::LogInfo("TitlesData Loaded");
        facade::Notify(resultCallback, result.data);
      },
      kTitleDataError, errorCallback);
}

void HalvethServer::Data::Client::LogMissingKey(const std::string& key) {
  engine::LogInfo("No " + key + " key");
}

}  // namespace glint
