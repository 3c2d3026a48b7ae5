#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>

#include "ConnectionRegistry.h"
#include "ContentFolder.h"
#include "HttpSession.h"
#include "RequestRouter.h"
#include "ServerSettings.h"
#include "core/Service.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"

namespace server {

namespace asio = boost::asio;

// The certificate chain and private key of an HTTPS server, both PEM files.
struct TlsFiles {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
};

// The service over HTTP+JSON on an event-driven engine: a few threads move the bytes of every
// connection, and the service's work runs on a pool of its own, so a slow storage call never
// stalls a socket. Routes and log lines are RequestRouter's.
class BackendServer {
 public:
  // The service, the storage, the log, the content folder and the metrics (either may be null)
  // must outlive the server. With TLS files the server speaks HTTPS only.
  BackendServer(const service::Service& service, service::Storage& storage,
                const service::ServiceLog& log, const std::optional<TlsFiles>& tls = std::nullopt,
                ServerSettings settings = {}, const ContentFolder* content = nullptr,
                ServerMetrics* metrics = nullptr, Routes routes = Routes::Service);
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;
  ~BackendServer();

  // False, with the reason logged, when the TLS files could not be read.
  bool valid() const { return valid_; }
  // From any thread: reads the TLS files again. New connections use the new certificate, open
  // ones keep theirs; files that do not read or do not match leave the server as it was.
  void ReloadTls();
  // The port bound (a free one when `port` is 0), or empty with the reason logged.
  std::optional<int> Bind(const std::string& host, int port);
  // Answers requests until Stop; false when the server could not run. Call once.
  bool Serve();
  bool running() const { return running_; }
  // From any thread: refuses new connections, closes idle ones and lets the requests in
  // flight finish; after the settings' stop time-out every connection is cut.
  void Stop();
  std::size_t openConnections() const { return registry_.size(); }

 private:
  asio::awaitable<void> Accept();
  asio::awaitable<void> StopWhenDrained();
  // False when the connection cap refused the socket.
  bool Open(asio::ip::tcp::socket socket);
  template <class Session>
  bool Start(std::shared_ptr<Session> session);

  const service::ServiceLog& log_;
  const ServerSettings settings_;
  const RequestLog requestLog_;
  const RequestRouter router_;
  ConnectionRegistry registry_;
  asio::io_context io_;
  bool valid_ = true;
  std::atomic<bool> running_ = false;
  std::atomic<bool> stopping_ = false;
  // Declared after the I/O context, so its jobs end before the context they answer to.
  asio::thread_pool work_;
  const SessionContext context_{router_, settings_, work_, stopping_, registry_};
  const std::optional<TlsFiles> tlsFiles_;
  // Touched on the acceptor's strand only. Contexts replaced by a reload are kept, since
  // connections opened with them may still be in their handshake.
  std::unique_ptr<asio::ssl::context> ssl_;
  std::vector<std::unique_ptr<asio::ssl::context>> retiredSsl_;
  // On a strand of its own: accepting and the stop's close never run at once.
  asio::ip::tcp::acceptor acceptor_;
};

}  // namespace server
