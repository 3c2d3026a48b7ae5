#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ContentFolder.h"
#include "core/Service.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"

namespace server {

// What the router needs of one HTTP request, whatever engine read it.
struct HttpRequest {
  std::string_view method;
  std::string_view target;
  std::string_view authorization;
  std::string_view body;
};

struct HttpAnswer {
  unsigned status = 200;
  std::string body;
  std::string contentType = "application/json";
};

// Maps HTTP to the service: `POST /v1/<Operation>` with the ticket as a bearer token,
// `GET /health`, `GET /ready` and, with a content folder, `GET /content/<title>/<key>`. Logs
// one line per request: what was asked, status and duration, never the ticket or the body.
// Safe to call from any number of threads.
class RequestRouter {
 public:
  // Everything given must outlive the router; `content` may be null.
  RequestRouter(const service::Service& service, service::Storage& storage,
                const service::ServiceLog& log, const ContentFolder* content,
                std::size_t maxBodyBytes);

  HttpAnswer Answer(const HttpRequest& request) const;
  // The one line of a request refused before it reached a route, such as an oversized body.
  void LogRefusal(std::string_view what, unsigned status) const;

 private:
  HttpAnswer Operation(const HttpRequest& request, std::string& logged) const;
  HttpAnswer Health() const;
  HttpAnswer Ready() const;
  HttpAnswer ContentFile(std::string_view path, std::string& logged) const;

  const service::Service& service_;
  service::Storage& storage_;
  const service::ServiceLog& log_;
  const ContentFolder* content_;
  const std::size_t maxBodyBytes_;
};

// The JSON answer of a refusal, as the codec writes every error.
HttpAnswer ErrorAnswer(service::ErrorCode code, const std::string& message);

}  // namespace server
