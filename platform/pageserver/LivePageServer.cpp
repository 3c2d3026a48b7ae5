/*
 * Serves one page and its event stream from a single I/O thread, where each connection is a
 * coroutine. Start binds the port and launches Listen, which spawns a Serve per connection; Serve
 * checks the request, then answers once or stays in Stream. Publish hands its event to that
 * thread, where it replaces the latest one, raises the version and wakes the sleeping streams.
 * Each stream compares that version with the last it sent, so a slow one skips straight to the
 * newest event.
 */
#include "pageserver/LivePageServer.h"

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <thread>
#include <vector>

namespace pageserver {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

// A request's head must come within this time, and be no larger than this.
constexpr auto kRequestTimeout = std::chrono::seconds(5);
constexpr std::uint32_t kHeaderLimit = 8 * 1024;
// A stream that has nothing new still gets a comment this often, which is how a closed one is
// found and let go within a second or two.
constexpr auto kKeepAlive = std::chrono::seconds(1);

constexpr std::string_view kStreamHead =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-store\r\n"
    "Connection: keep-alive\r\n\r\n"
    // A page whose app went away tries again each second, so it comes back with the app.
    "retry: 1000\n\n";

// The blank line ends the event: "a\nb" becomes "data: a\ndata: b\n\n", and empty data still gives
// one empty data line.
std::string EventText(std::string_view data) {
  std::string text;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = data.find('\n', start);
    text += "data: ";
    text += data.substr(start, end == std::string_view::npos ? end : end - start);
    text += '\n';
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return text + '\n';
}

// What the connections share. A base of the state, so it outlives the I/O context, whose end
// ends the connections still open.
struct Shared {
  // Page and port are set before the thread starts and only read afterwards, so they need no lock.
  std::string page;
  std::uint16_t port = 0;
  // The members below are touched only on the I/O thread.
  std::string latest;
  // 0 means nothing has been published, which matches the `sent` a new stream starts with.
  std::uint64_t version = 0;
  // Points at timers inside suspended Stream frames, so each must be off the list before its frame
  // goes on.
  std::vector<asio::steady_timer*> waiting;
  int connections = 0;
  // Atomic because openStreams() reads it from the caller's thread.
  std::atomic<int> streams = 0;
  std::thread thread;
};

}  // namespace

// Destroying `io` destroys the suspended coroutines, and their Leave guards still write to the
// counters in Shared.
struct LivePageServer::State : Shared {
  asio::io_context io{1};
  tcp::acceptor acceptor{io};

  // Compares the whole header, port included: with port 8080, "localhost:8080" passes and a bare
  // "localhost" does not.
  bool HostIsLoopback(std::string_view host) const {
    const std::string suffix = ":" + std::to_string(port);
    return host == "127.0.0.1" + suffix || host == "localhost" + suffix;
  }

  // Cancelling only queues the waiting coroutines, so none of them runs and edits the list during
  // the loop.
  void Wake() {
    for (asio::steady_timer* timer : waiting) timer->cancel();
    waiting.clear();
  }

  // Takes the body by value so the coroutine frame owns it while the write is suspended.
  asio::awaitable<void> Answer(beast::tcp_stream& stream, unsigned version, http::status status,
                               std::string_view type, std::string body) {
    http::response<http::string_body> response{status, version};
    response.set(http::field::content_type, type);
    response.set(http::field::cache_control, "no-store");
    response.keep_alive(false);
    response.body() = std::move(body);
    response.prepare_payload();
    co_await http::async_write(stream, response, asio::use_awaitable);
  }

  asio::awaitable<void> Stream(beast::tcp_stream& stream) {
    // Lifts the request deadline, which would otherwise apply to a stream meant to stay open.
    stream.expires_never();
    tcp::socket& socket = stream.socket();
    co_await asio::async_write(socket, asio::buffer(kStreamHead), asio::use_awaitable);
    ++streams;
    struct Leave {
      std::atomic<int>& streams;
      ~Leave() { --streams; }
    } leave{streams};
    asio::steady_timer wake(io);
    std::uint64_t sent = 0;
    while (true) {
      // No suspension lies between this check and the wait below, so a Publish can't slip in
      // unseen.
      if (sent != version) {
        sent = version;
        // A copy, since a Publish may replace `latest` during the write. If versions 4 and 5
        // arrive while 3 is being written, the next round sends only 5.
        const std::string event = latest;
        co_await asio::async_write(socket, asio::buffer(event), asio::use_awaitable);
        continue;
      }
      wake.expires_after(kKeepAlive);
      waiting.push_back(&wake);
      boost::system::error_code woken;
      co_await wake.async_wait(asio::redirect_error(asio::use_awaitable, woken));
      // Wake has already cleared the list, but a timer that ran out is still on it and would
      // dangle once this frame ends.
      std::erase(waiting, &wake);
      // No error means a quiet second went by; a cancel by Wake sets one and leads back to the
      // version check.
      if (!woken)
        co_await asio::async_write(socket, asio::buffer(std::string_view(":\n\n")),
                                   asio::use_awaitable);
    }
  }

  asio::awaitable<void> Serve(tcp::socket socket) {
    ++connections;
    struct Leave {
      int& connections;
      ~Leave() { --connections; }
    } leave{connections};
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer;
    http::request_parser<http::empty_body> parser;
    parser.header_limit(kHeaderLimit);
    stream.expires_after(kRequestTimeout);
    // A timeout, an oversized head or a request body throws here, which closes the connection
    // without an answer.
    co_await http::async_read(stream, buffer, parser, asio::use_awaitable);
    const http::request<http::empty_body>& request = parser.get();
    const unsigned httpVersion = request.version();
    if (!HostIsLoopback(request[http::field::host]))
      co_return co_await Answer(stream, httpVersion, http::status::forbidden, "text/plain",
                                "only this machine's own address is served\n");
    if (request.method() != http::verb::get)
      co_return co_await Answer(stream, httpVersion, http::status::method_not_allowed, "text/plain",
                                "GET only\n");
    // Targets must match exactly, so "/?a=1" gets a 404.
    if (request.target() == "/")
      co_return co_await Answer(stream, httpVersion, http::status::ok, "text/html; charset=utf-8",
                                page);
    if (request.target() == "/events") co_return co_await Stream(stream);
    co_await Answer(stream, httpVersion, http::status::not_found, "text/plain", "not found\n");
  }

  asio::awaitable<void> Listen() {
    while (true) {
      tcp::socket socket = co_await acceptor.async_accept(asio::use_awaitable);
      // Going round the loop destroys the socket, which closes it.
      if (connections >= kMaxConnections) continue;
      // An exception that ends a Serve is dropped by `detached`, so one broken connection leaves
      // the others running.
      asio::co_spawn(io, Serve(std::move(socket)), asio::detached);
    }
  }
};

std::unique_ptr<LivePageServer> LivePageServer::Start(std::uint16_t port, std::string page,
                                                      std::string& error) {
  auto state = std::make_shared<State>();
  state->page = std::move(page);
  boost::system::error_code failure;
  const tcp::endpoint loopback(asio::ip::address_v4::loopback(), port);
  state->acceptor.open(loopback.protocol(), failure);
  // On POSIX systems this lets a restarted app take the port while its old connections are still
  // winding down.
  if (!failure) state->acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
  if (!failure) state->acceptor.bind(loopback, failure);
  if (!failure) state->acceptor.listen(asio::socket_base::max_listen_connections, failure);
  if (failure) {
    error = "127.0.0.1:" + std::to_string(port) + " can't be served (" + failure.message() + ")";
    return nullptr;
  }
  // Read back because port 0 lets the system choose, and needed before the thread starts since
  // HostIsLoopback uses it.
  state->port = state->acceptor.local_endpoint().port();
  asio::co_spawn(state->io, state->Listen(), asio::detached);
  state->thread = std::thread([&io = state->io] { io.run(); });
  return std::unique_ptr<LivePageServer>(new LivePageServer(std::move(state)));
}

LivePageServer::LivePageServer(std::shared_ptr<State> state) : state_(std::move(state)) {}

LivePageServer::~LivePageServer() {
  // Stops without waiting for open streams; the join must come before the state is released, as
  // the thread runs on its `io`.
  state_->io.stop();
  state_->thread.join();
}

std::uint16_t LivePageServer::port() const { return state_->port; }

int LivePageServer::openStreams() const { return state_->streams; }

void LivePageServer::Publish(std::string data) {
  // The raw pointer is enough because `io`, which holds the handler, is part of the state; a
  // shared one would form a cycle.
  asio::post(state_->io, [state = state_.get(), event = EventText(data)]() mutable {
    state->latest = std::move(event);
    ++state->version;
    state->Wake();
  });
}

}  // namespace pageserver
