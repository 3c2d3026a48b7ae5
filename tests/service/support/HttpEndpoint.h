#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BackendServer.h"
#include "CoreEndpoint.h"
#include "TestHttpClient.h"

namespace service::test {

// The core of a CoreEndpoint served by BackendServer on a free loopback port, reached through
// a plain HTTP client speaking the shared codec.
class HttpEndpoint : public ServiceEndpoint {
 public:
  explicit HttpEndpoint(server::ServerSettings settings = TestServerSettings());
  // The same over the storage that `open` makes.
  explicit HttpEndpoint(const CoreEndpoint::StorageOpener& open);

  // The defaults with a small work pool, as many servers run side by side in the tests.
  static server::ServerSettings TestServerSettings();
  ~HttpEndpoint() override;

  using ServiceEndpoint::Send;
  // From `clientAddress`, on a kept-alive connection from there.
  Outcome<AnyResult> Send(const AnyRequest& request, std::string_view ticket,
                          std::string_view clientAddress) override;
  void LoadContent(const TitleContent& content) override { core_.LoadContent(content); }
  void AdvanceClock(std::chrono::milliseconds by) override { core_.AdvanceClock(by); }

  // A client of the server, for requests the codec would never send.
  TestHttpClient& client() { return *client_; }
  CoreEndpoint& core() { return core_; }
  int port() const { return port_; }
  // Stops the server and waits until it has; later calls fail as an unreachable server's.
  void StopServer();

 private:
  // Serves on a free loopback port and connects the client to it.
  void Start();

  CoreEndpoint core_;
  server::BackendServer server_;
  int port_ = 0;
  std::thread serving_;
  std::once_flag stopped_;
  // Declared last so their connections close before the server stops. Calls from several
  // threads each take a client of their own.
  std::unique_ptr<TestHttpClient> client_;
  std::mutex mutex_;
  // By the address they send from.
  std::map<std::string, std::vector<std::unique_ptr<TestHttpClient>>, std::less<>> idleClients_;
};

}  // namespace service::test
