#pragma once

#include <httplib.h>

#include <memory>
#include <semaphore>
#include <string>
#include <thread>

#include "BackendServer.h"
#include "CoreEndpoint.h"

namespace service::test {

// The core of a CoreEndpoint served by BackendServer on a free loopback port, reached through
// a plain HTTP client speaking the shared codec.
class HttpEndpoint : public ServiceEndpoint {
 public:
  HttpEndpoint();
  // The same over the storage that `open` makes.
  explicit HttpEndpoint(const CoreEndpoint::StorageOpener& open);
  ~HttpEndpoint() override;

  using ServiceEndpoint::Send;
  // Each request on a connection of its own from `clientAddress`, so requests may be sent from
  // several threads at once.
  Outcome<AnyResult> Send(const AnyRequest& request, std::string_view ticket,
                          std::string_view clientAddress) override;
  void LoadContent(const TitleContent& content) override { core_.LoadContent(content); }
  void AdvanceClock(std::chrono::milliseconds by) override { core_.AdvanceClock(by); }

  // A client of the server, for requests the codec would never send.
  httplib::Client& client() { return *client_; }
  CoreEndpoint& core() { return core_; }
  int port() const { return port_; }

 private:
  // Serves on a free loopback port and connects the client to it.
  void Start();

  CoreEndpoint core_;
  // The server takes a few connections at a time and resets those past its backlog, so
  // requests from many threads wait here for their turn.
  std::counting_semaphore<> inFlight_{8};
  server::BackendServer server_;
  int port_ = 0;
  std::thread serving_;
  // Declared last so its connection closes before the server stops.
  std::unique_ptr<httplib::Client> client_;
};

}  // namespace service::test
