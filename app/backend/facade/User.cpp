#include "backend/facade/User.h"

#include <utility>

#include "backend/facade/FacadeCall.h"

namespace glint {

void HalvethServer::User::Client::UpdateDisplayName(const std::string& newUserName,
                                                    Callback resultCallback,
                                                    Callback errorCallback) {
  facade::Send(
      service::UpdateDisplayNameRequest{.displayName = newUserName},
      [resultCallback =
           std::move(resultCallback)](service::UpdateDisplayNameRequest::Result result) {
        engine::LogInfo("The player's display name is now: " + result.displayName);
        facade::Notify(resultCallback);
      },
      facade::kBareErrorLine, std::move(errorCallback));
}

}  // namespace glint
