#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "api/ContentOperations.h"
#include "backend/HalvethServer.h"

namespace glint {

class HalvethServer::Content {
 public:
  Content() = delete;
  class Client;
};

// The app's news and the download addresses of its content files. Failures are only logged.
class HalvethServer::Content::Client {
 public:
  using NewsCallback = std::function<void(const std::vector<service::NewsItem>&)>;
  using UrlCallback = std::function<void(const std::string&)>;

  Client() = delete;

  // The service's default number of items, or at most `entriesLimit`.
  static void GetNews(NewsCallback resultCallback);
  static void GetNews(std::int32_t entriesLimit, NewsCallback resultCallback);
  // Through the content delivery network when `useCDN`; the success goes unlogged.
  static void GetContentURL(const std::string& key, UrlCallback resultCallback, bool useCDN = true);

 private:
  static void SendNews(service::GetTitleNewsRequest request, NewsCallback resultCallback);
};

}  // namespace glint
