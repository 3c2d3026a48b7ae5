/*
 * Reads and writes the player's user data and reads the app's title data through the service,
 * answering by callback. The public calls build a request and pass it to the facade's send
 * functions, which take one handler for success and a log line or handler for failure. The
 * user-data reads here meet in SendUserDataRequest, which works with versioned results; callers
 * that want only the entries have their callback adapted first. No state is kept between calls.
 */
#include "backend/facade/Data.h"

#include <utility>

namespace glint {

namespace {
// A callback of the entries alone, called with the entries of a versioned answer.
HalvethServer::Data::Client::VersionedDataCallback Unversioned(
    HalvethServer::Data::Client::UserDataCallback callback) {
  // An empty callback has to stay empty. Wrapped, it would look callable, and the inner call would
  // then throw std::bad_function_call.
  if (!callback) return {};
  return [callback = std::move(callback)](const service::UserDataResult& result) {
    callback(result.data);
  };
}
}  // namespace

void HalvethServer::Data::Client::SetUserData(std::map<std::string, std::string> data) {
  service::UpdateUserDataRequest request;
  // No base version is set on this path, so the caller gets no conflict check, and no callback
  // tells it the outcome.
  request.data = std::move(data);
  facade::Send(
      std::move(request),
      [](service::UpdatePlayerDataResult) { engine::LogInfo("Successfully updated user data"); },
      facade::kErrorLine);
}

void HalvethServer::Data::Client::SetUserData(std::map<std::string, std::string> data,
                                              std::optional<service::DataVersion> basedOnVersion,
                                              WriteCallback outcomeCallback) {
  service::UpdateUserDataRequest request;
  request.data = std::move(data);
  request.basedOnVersion = basedOnVersion;
  // SendRequest is used instead of Send because the caller needs the error itself, not just a
  // notice of failure. Either handler may be the one to run, so each holds its own copy of the
  // callback.
  facade::SendRequest(
      std::move(request),
      [outcomeCallback](service::UpdatePlayerDataResult result) {
        engine::LogInfo("Successfully updated user data");
        // Success and failure are wrapped in the same WriteOutcome type, so one callback serves
        // both and the caller tells them apart by its content.
        facade::Notify(outcomeCallback, WriteOutcome(result));
      },
      [outcomeCallback](const service::ServiceError& error) {
        // This handler logs the failure itself before passing it on, so the log line comes ahead
        // of whatever the callback does.
        facade::WriteFailure(facade::kErrorLine, error);
        facade::Notify(outcomeCallback, WriteOutcome(error));
      });
}

void HalvethServer::Data::Client::GetUserData(UserDataCallback resultCallback,
                                              Callback errorCallback) {
  // The empty request names no keys, which asks for all entries.
  SendUserDataRequest({}, Unversioned(std::move(resultCallback)), std::move(errorCallback));
}

void HalvethServer::Data::Client::GetVersionedUserData(VersionedDataCallback resultCallback,
                                                       Callback errorCallback) {
  SendUserDataRequest({}, std::move(resultCallback), std::move(errorCallback));
}

void HalvethServer::Data::Client::GetUserData(const std::vector<std::string>& keys,
                                              UserDataCallback resultCallback) {
  GetUserData("", keys, std::move(resultCallback));
}

void HalvethServer::Data::Client::GetUserData(const std::string& playerId,
                                              const std::vector<std::string>& keys,
                                              UserDataCallback resultCallback) {
  // The last argument is an empty error callback: on failure the caller hears nothing and only the
  // log shows it.
  SendUserDataRequest({.playerId = playerId, .keys = keys}, Unversioned(std::move(resultCallback)),
                      {});
}

void HalvethServer::Data::Client::SendUserDataRequest(service::GetUserDataRequest request,
                                                      VersionedDataCallback resultCallback,
                                                      Callback errorCallback) {
  facade::Send(
      request,
      [resultCallback = std::move(resultCallback)](service::UserDataResult result) {
        engine::LogInfo("Completed!");
        facade::Notify(resultCallback, result);
      },
      facade::kErrorLine, std::move(errorCallback));
}

void HalvethServer::Data::Client::GetTitlesData(TitleDataCallback resultCallback,
                                                Callback errorCallback) {
  facade::Send(
      service::GetTitleDataRequest{},
      [resultCallback = std::move(resultCallback), errorCallback](service::KeyValueResult result) {
        // An answer without entries counts as a failure for the caller, though it is logged as
        // information. That is why errorCallback is copied into this handler and also given to
        // Send for a failed request; one answer takes one of the two ways.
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

// Shared by the typed reads in the header. After this line GetUserData still answers with no
// object, while GetTitleData does not call back.
void HalvethServer::Data::Client::LogMissingKey(const std::string& key) {
  engine::LogInfo("No " + key + " key");
}

}  // namespace glint
