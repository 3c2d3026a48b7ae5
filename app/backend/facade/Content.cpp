/*
 * Sends the news and download-address requests and hands the useful part of each answer to the
 * caller's callback. Both GetNews overloads meet in SendNews and differ only in the count they put
 * in the request.
 */
#include "backend/facade/Content.h"

#include <utility>

#include "backend/facade/FacadeCall.h"

namespace glint {

void HalvethServer::Content::Client::GetNews(NewsCallback resultCallback) {
  // No count is sent, which leaves the number of items to the service; the other overload passes
  // its limit on unchecked.
  SendNews({.count = std::nullopt}, std::move(resultCallback));
}

void HalvethServer::Content::Client::GetNews(std::int32_t entriesLimit,
                                             NewsCallback resultCallback) {
  SendNews({.count = entriesLimit}, std::move(resultCallback));
}

void HalvethServer::Content::Client::SendNews(service::GetTitleNewsRequest request,
                                              NewsCallback resultCallback) {
  facade::Send(
      request,
      [resultCallback = std::move(resultCallback)](service::GetTitleNewsRequest::Result result) {
        engine::LogInfo("News obtained");
        facade::Notify(resultCallback, result.news);
      },
      facade::kErrorLine);
}

void HalvethServer::Content::Client::GetContentURL(const std::string& key,
                                                   UrlCallback resultCallback, bool useCDN) {
  // A caller learns of success only through the callback, as a failure ends in the log line.
  facade::Send(
      service::GetContentDownloadUrlRequest{.key = key, .thruCDN = useCDN},
      [resultCallback =
           std::move(resultCallback)](service::GetContentDownloadUrlRequest::Result result) {
        facade::Notify(resultCallback, result.url);
      },
      facade::kErrorLine);
}

}  // namespace glint
