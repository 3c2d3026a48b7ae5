#include "backend/facade/Data.h"

#include <utility>

#include "api/TitleDataOperations.h"
#include "backend/facade/FacadeCall.h"

namespace glint {

namespace {
constexpr facade::FailureLine kTitleDataError{engine::LogLevel::Error, "Error titleData: "};
}  // namespace

void HalvethServer::Data::Client::SetUserData(const std::map<std::string, std::string>& data) {
  service::UpdateUserDataRequest request;
  request.data = data;
  facade::Send(
      request, [](service::Done) { engine::LogInfo("Successfully updated user data"); },
      facade::kErrorLine);
}

void HalvethServer::Data::Client::GetUserData(UserDataCallback resultCallback,
                                              Callback errorCallback) {
  facade::Send(
      service::GetUserDataRequest{},
      [resultCallback = std::move(resultCallback)](service::UserDataResult result) {
        engine::LogInfo("Completed!");
        facade::Notify(resultCallback, result.data);
      },
      facade::kErrorLine, std::move(errorCallback));
}

void HalvethServer::Data::Client::GetTitlesData(TitleDataCallback resultCallback,
                                                Callback errorCallback) {
  facade::Send(
      service::GetTitleDataRequest{},
      [resultCallback = std::move(resultCallback), errorCallback](service::KeyValueResult result) {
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

}  // namespace glint
