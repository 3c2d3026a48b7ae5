/*
 * Reads publisher-level values, either the shared ones or those of one player, with one request
 * per call. Both methods send through facade::Send, whose handler logs and then passes the map on.
 */
#include "backend/facade/PublishData.h"

#include <utility>

#include "api/TitleDataOperations.h"
#include "backend/facade/FacadeCall.h"

namespace glint {

namespace {
// Shared by both reads, so the log line does not tell them apart.
constexpr std::string_view kGotten = "Gotten Publish Data";
}  // namespace

void HalvethServer::PublishData::Client::GetPublishData(const std::vector<std::string>& keys,
                                                        PublisherDataCallback resultCallback) {
  facade::Send(
      service::GetPublisherDataRequest{.keys = keys},
      [resultCallback = std::move(resultCallback)](service::KeyValueResult result) {
        engine::LogInfo(kGotten);
        // The map belongs to this handler's `result`, so a callback must copy what it wants to
        // keep.
        facade::Notify(resultCallback, result.data);
      },
      facade::kErrorLine);
}

void HalvethServer::PublishData::Client::GetUserPublisherData(
    const std::string& playerId, const std::vector<std::string>& keys,
    UserPublisherDataCallback resultCallback) {
  facade::Send(
      service::GetUserPublisherDataRequest{.playerId = playerId, .keys = keys},
      [resultCallback = std::move(resultCallback)](service::UserDataResult result) {
        engine::LogInfo(kGotten);
        facade::Notify(resultCallback, result.data);
      },
      facade::kErrorLine);
}

}  // namespace glint
