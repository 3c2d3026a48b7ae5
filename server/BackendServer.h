#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <httplib.h>

#include "codec/JsonCodec.h"
#include "core/Service.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"

namespace server {

// The certificate chain and private key of an HTTPS server, both PEM files.
struct TlsFiles {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
};

// The service over HTTP+JSON: `POST /v1/<Operation>` with the ticket as a bearer token, and
// `GET /health`. One line per request is logged: operation, status and duration, never the
// ticket or the body.
class BackendServer {
 public:
  // The service, the storage and the log must outlive the server. With TLS files the server
  // speaks HTTPS only.
  BackendServer(const service::Service& service, service::Storage& storage,
                const service::ServiceLog& log, const std::optional<TlsFiles>& tls = std::nullopt,
                std::size_t maxBodyBytes = service::kMaxBodyBytes);
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // False, with the reason logged, when the TLS files could not be read.
  bool valid() const;
  // The port bound (a free one when `port` is 0), or empty with the reason logged.
  std::optional<int> Bind(const std::string& host, int port);
  // Answers requests until Stop; false when the server could not run.
  bool Serve();
  bool running() const { return http_->is_running(); }
  // Refuses new connections; the requests in flight finish before Serve returns.
  void Stop() { http_->stop(); }

 private:
  void Route();
  void Answer(const httplib::Request& request, httplib::Response& response,
              const httplib::ContentReader& readBody) const;
  void Health(httplib::Response& response) const;

  const service::Service& service_;
  service::Storage& storage_;
  const service::ServiceLog& log_;
  const std::size_t maxBodyBytes_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace server
