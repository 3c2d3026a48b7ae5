#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "service/RequestWorker.h"
#include "service/Transport.h"

namespace httplib {
class Client;
}

namespace service_client {

struct HttpSettings {
  // The server's address, such as https://backend.example:8443.
  std::string baseUrl = {};
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(5);
  // The longest wait for the answer once the request is sent.
  std::chrono::milliseconds requestTimeout = std::chrono::seconds(15);
  // A certificate authority file to trust instead of the system's, for a private server.
  std::optional<std::string> caCertificateFile = {};
};

// JSON over HTTP(S) to glint-backend, one request at a time on a worker thread. A refused
// connection, a time-out or an unreadable answer ends the request as Unreachable, never a hang;
// HTTPS always verifies the server's certificate.
class HttpTransport : public Transport {
 public:
  explicit HttpTransport(HttpSettings settings);
  ~HttpTransport() override;

  void Send(service::AnyRequest request, std::string ticket, Reply reply) override;

 private:
  Answer Exchange(const service::AnyRequest& request, const std::string& ticket);

  std::unique_ptr<httplib::Client> client_;
  // Declared last: its jobs use the client, so it stops first.
  RequestWorker worker_;
};

}  // namespace service_client
