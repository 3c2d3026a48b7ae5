/*
 * Accepts HTTP or HTTPS connections and sees them through to an orderly stop. Bind opens the
 * acceptor and must succeed before Serve, which runs the I/O context on the calling thread and its
 * helpers. Accept hands each socket to Open, which wraps it in a session, and Start registers that
 * session and spawns its coroutine. The registry knows sessions by weak reference only; the
 * coroutine keeps them alive. Stop closes the acceptor, asks the sessions to end, and stops the
 * I/O context once the registry is empty or the time-out has passed.
 */
#include "BackendServer.h"

#include <thread>
#include <vector>

#include <boost/asio/detached.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "HttpSession.h"

namespace server {
namespace {

constexpr auto kRetryAccept = std::chrono::milliseconds(50);
constexpr auto kDrainPoll = std::chrono::milliseconds(20);

// A session's own failure ends only that session.
auto LogFailure(const service::ServiceLog& log) {
  // co_spawn calls this when the coroutine ends, with a null pointer if nothing was thrown. The
  // log is held by reference and must outlive the coroutine.
  return [&log](std::exception_ptr failure) {
    if (!failure) return;
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      log.Error(std::string("A connection failed: ") + error.what());
    }
  };
}

// Both files read and the key matching the certificate, or empty with the reason.
std::unique_ptr<asio::ssl::context> LoadTls(const TlsFiles& files, std::string& reason) {
  auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  beast::error_code error;
  context->use_certificate_chain_file(files.certificate.string(), error);
  if (!error) {
    context->use_private_key_file(files.privateKey.string(), asio::ssl::context::pem, error);
  }
  if (error) {
    reason = error.message();
    return nullptr;
  }
  if (SSL_CTX_check_private_key(context->native_handle()) != 1) {
    reason = "the key does not match the certificate";
    return nullptr;
  }
  return context;
}

}  // namespace

BackendServer::BackendServer(const service::Service& service, service::Storage& storage,
                             const service::ServiceLog& log, const std::optional<TlsFiles>& tls,
                             ServerSettings settings, const ContentFolder* content,
                             ServerMetrics* metrics, Routes routes)
    : log_(log),
      settings_(settings),
      requestLog_(log, settings.logFormat),
      router_(service, storage, requestLog_, content, settings.maxBodyBytes, metrics, routes),
      work_(settings.workerThreads),
      tlsFiles_(tls),
      acceptor_(asio::make_strand(io_)) {
  // A listener for the metrics alone must not stand in for the service's connections.
  if (metrics && routes != Routes::MetricsOnly) {
    metrics->CountOpenConnections([this] { return registry_.size(); });
  }
  // Without TLS files ssl_ stays null, which Open takes as plain HTTP.
  if (!tls) return;
  std::string error;
  ssl_ = LoadTls(*tls, error);
  if (!ssl_) {
    // The object still gets built; Bind refuses to listen while this is false.
    valid_ = false;
    log_.Error("The TLS certificate or key cannot be read: " + error);
  }
}

void BackendServer::ReloadTls() {
  if (!tlsFiles_) {
    log_.Info("Nothing to reload: the server speaks plain HTTP");
    return;
  }
  // Open reads ssl_ on this strand, so the swap cannot run in the middle of an accept. The outcome
  // is known only from the log, as the caller does not wait.
  asio::post(acceptor_.get_executor(), [this] {
    std::string error;
    auto fresh = LoadTls(*tlsFiles_, error);
    if (!fresh) {
      log_.Error("The TLS files were not reloaded, the server keeps the ones it had: " + error);
      return;
    }
    // Reached only once the new context has loaded, so a failed reload leaves ssl_ in place.
    retiredSsl_.push_back(std::move(ssl_));
    ssl_ = std::move(fresh);
    log_.Info("Reloaded the TLS certificate and key");
  });
}

// Waits for the pool's jobs while the router and the other members they use still exist.
BackendServer::~BackendServer() { work_.join(); }

// Each step runs only if the ones before it succeeded, so `error` holds the first failure. Only
// the first address found is used: a host name with several listens on one of them.
std::optional<int> BackendServer::Bind(const std::string& host, int port) {
  if (!valid_) return std::nullopt;
  beast::error_code error;
  asio::ip::tcp::resolver resolver(io_);
  const auto found =
      resolver.resolve(host, std::to_string(port), asio::ip::tcp::resolver::passive, error);
  if (!error && found.empty()) error = asio::error::host_not_found;
  if (!error) {
    const asio::ip::tcp::endpoint endpoint = found.begin()->endpoint();
    acceptor_.open(endpoint.protocol(), error);
    if (!error) acceptor_.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
  }
  if (error) {
    log_.Error("Cannot listen on " + host + ":" + std::to_string(port) + ": " + error.message());
    // Reuses `error`, so it has to come after the log line. The closed acceptor also makes a later
    // Serve return false.
    acceptor_.close(error);
    return std::nullopt;
  }
  // Asked of the socket rather than taken from `port`, which may be 0.
  return acceptor_.local_endpoint().port();
}

bool BackendServer::Serve() {
  if (!acceptor_.is_open()) {
    log_.Error("The server has no socket to listen on");
    return false;
  }
  // Spawned before the threads start: run() returns at once when the context has no work.
  asio::co_spawn(acceptor_.get_executor(), Accept(), LogFailure(log_));
  running_ = true;
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread is one of them: 4 I/O threads start 3 here, and 1
  // starts none.
  for (unsigned i = 1; i < settings_.ioThreads; ++i) threads.emplace_back([this] { io_.run(); });
  io_.run();
  for (std::thread& thread : threads) thread.join();
  running_ = false;
  return true;
}

void BackendServer::Stop() {
  // Later calls do nothing. The flag is set before StopAll, so a session registered too late to be
  // asked still finds it in its Run loop.
  if (stopping_.exchange(true)) return;
  asio::post(acceptor_.get_executor(), [this] {
    beast::error_code ignored;
    acceptor_.close(ignored);
  });
  registry_.StopAll();
  asio::co_spawn(io_, StopWhenDrained(), asio::detached);
}

// Polls the registry, where a session stays until its destructor runs, so a size of 0 means that
// the sessions are gone and not just told to stop.
asio::awaitable<void> BackendServer::StopWhenDrained() {
  asio::steady_timer timer(io_);
  const auto deadline = std::chrono::steady_clock::now() + settings_.stopTimeout;
  while (registry_.size() > 0 && std::chrono::steady_clock::now() < deadline) {
    timer.expires_after(kDrainPoll);
    co_await timer.async_wait(asio::use_awaitable);
  }
  if (registry_.size() > 0) {
    log_.Warning("Cutting " + std::to_string(registry_.size()) +
                 " connections still open at the stop time-out");
  }
  // Makes run() return on every I/O thread, which lets Serve join them and return.
  io_.stop();
}

asio::awaitable<void> BackendServer::Accept() {
  asio::steady_timer pause(io_);
  bool warnedFull = false;
  for (;;) {
    // Gives each connection a strand of its own, so its coroutine and a close posted by
    // StopWhenIdle never run at once on two I/O threads.
    auto [error, socket] = co_await acceptor_.async_accept(asio::make_strand(io_),
                                                           asio::as_tuple(asio::use_awaitable));
    // Closing the acceptor ends the wait with operation_aborted; the flag also drops a socket
    // accepted just as the stop began.
    if (stopping_ || error == asio::error::operation_aborted) co_return;
    if (error) {
      // Out of file descriptors, most often: wait for connections to end rather than spin.
      log_.Warning("Cannot accept a connection: " + error.message());
      pause.expires_after(kRetryAccept);
      co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
      continue;
    }
    const bool opened = Open(std::move(socket));
    if (!opened && !warnedFull) {
      log_.Warning("Refusing connections past the cap of " +
                   std::to_string(settings_.maxConnections));
    }
    // One warning per run of refusals: five in a row log one line, and the next accepted
    // connection arms the warning again.
    warnedFull = !opened;
  }
}

bool BackendServer::Open(asio::ip::tcp::socket socket) {
  beast::error_code error;
  socket.set_option(asio::ip::tcp::no_delay(true), error);
  if (ssl_) {
    return Start(
        std::make_shared<HttpSession<TlsStream>>(TlsStream(std::move(socket), *ssl_), context_));
  }
  return Start(
      std::make_shared<HttpSession<PlainStream>>(PlainStream(std::move(socket)), context_));
}

template <class Session>
bool BackendServer::Start(std::shared_ptr<Session> session) {
  // A strong pointer here would keep the session alive for good, as the entry goes only when the
  // session's destructor removes it.
  const auto id = registry_.Add(settings_.maxConnections, [weak = std::weak_ptr(session)] {
    if (const auto open = weak.lock()) open->StopWhenIdle();
  });
  // Past the cap the session ends here and its socket closes with it.
  if (!id) return false;
  // Has to precede the coroutine: without its id the destructor would not free the place under the
  // cap.
  session->Registered(*id);
  // The lambda's copy of the pointer owns the session until Run ends.
  asio::co_spawn(
      session->executor(), [session] { return session->Run(); }, LogFailure(log_));
  return true;
}

}  // namespace server
