#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ContentFolder.h"
#include "RequestLog.h"
#include "ServerMetrics.h"
#include "core/Service.h"
#include "storage/Storage.h"

namespace server {

// What the router needs of one HTTP request, whatever engine read it.
struct HttpRequest {
  std::string_view method;
  std::string_view target;
  std::string_view authorization;
  std::string_view body;
  // The peer's address, which sign-ins and new accounts are throttled by.
  std::string_view clientAddress;
};

struct HttpAnswer {
  unsigned status = 200;
  std::string body;
  std::string contentType = "application/json";
  // Sent back as X-Request-Id and written in the request's log line.
  std::string requestId = {};
};

// What a router answers: the service's addresses, those and `GET /metrics`, or the metrics
// alone (a listener of their own that need not face the internet).
enum class Routes { Service, ServiceAndMetrics, MetricsOnly };

// Maps HTTP to the service: `POST /v1/<Operation>` with the ticket as a bearer token,
// `GET /health`, `GET /ready`, with a content folder `GET /content/<title>/<key>` and, with
// metrics, `GET /metrics`. Logs one line per request: what was asked, status and duration,
// never the ticket or the body; counts each in the metrics when there are some. Safe to call
// from any number of threads.
class RequestRouter {
 public:
  // Everything given must outlive the router; `content` and `metrics` may be null.
  RequestRouter(const service::Service& service, service::Storage& storage, const RequestLog& log,
                const ContentFolder* content, std::size_t maxBodyBytes,
                ServerMetrics* metrics = nullptr, Routes routes = Routes::Service);

  HttpAnswer Answer(const HttpRequest& request) const;
  // The log line and count of a request refused before it reached a route, such as an
  // oversized body.
  void RecordRefusal(std::string_view what, HttpAnswer& refusal) const;

 private:
  // What the log and the metrics say of one answer.
  struct Asked {
    std::string logged;
    std::string_view route = "unknown";
    std::optional<service::ErrorCode> error = std::nullopt;
  };

  HttpAnswer Route(const HttpRequest& request, Asked& asked) const;
  void Record(const Asked& asked, HttpAnswer& answer,
              std::chrono::steady_clock::duration took) const;
  HttpAnswer Operation(const HttpRequest& request, Asked& asked) const;
  HttpAnswer Health() const;
  HttpAnswer Ready() const;
  HttpAnswer ContentFile(std::string_view path, Asked& asked) const;

  const service::Service& service_;
  service::Storage& storage_;
  const RequestLog& log_;
  const ContentFolder* content_;
  const std::size_t maxBodyBytes_;
  ServerMetrics* metrics_;
  const Routes routes_;
};

// The JSON answer of a refusal, as the codec writes every error.
HttpAnswer ErrorAnswer(service::ErrorCode code, const std::string& message);

}  // namespace server
