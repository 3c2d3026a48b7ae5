#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "service/RequestWorker.h"
#include "service/Transport.h"

namespace service_client {

struct HttpSettings {
  // The server's address, such as https://backend.example:8443.
  std::string baseUrl = {};
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(5);
  // The longest wait for the answer once the request is sent.
  std::chrono::milliseconds requestTimeout = std::chrono::seconds(15);
  // A certificate authority file to trust instead of the system's, for a private server.
  std::optional<std::string> caCertificateFile = {};
  // A larger answer ends the request as an error rather than filling the memory.
  std::size_t maxAnswerBytes = 64 * 1024 * 1024;
};

// JSON over HTTP(S) to glint-backend, one request at a time on a worker thread over one
// kept-alive connection, through the proxy the environment names (https_proxy, no_proxy). A
// refused connection, a time-out, an oversized or unreadable answer ends the request as
// Unreachable, never a hang; HTTPS always verifies the server's certificate.
class HttpTransport : public Transport {
 public:
  explicit HttpTransport(HttpSettings settings);
  ~HttpTransport() override;

  void Send(service::AnyRequest request, std::string ticket, Reply reply) override;

 private:
  Answer Exchange(const service::AnyRequest& request, const std::string& ticket);

  struct CurlCleanup {
    // A curl easy handle, which curl declares as void.
    void operator()(void* curl) const;
  };

  const HttpSettings settings_;
  std::unique_ptr<void, CurlCleanup> curl_;
  // Declared last: its jobs use the client, so it stops first.
  RequestWorker worker_;
};

}  // namespace service_client
