#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "ConnectionRegistry.h"
#include "RequestRouter.h"
#include "ServerSettings.h"

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

// What every connection of one server shares; all of it outlives the connections.
struct SessionContext {
  const RequestRouter& router;
  const ServerSettings& settings;
  asio::thread_pool& work;
  const std::atomic<bool>& stopping;
  ConnectionRegistry& registry;
};

// One client connection: requests are read in turn (pipelined ones from the same buffer),
// each is answered by the router on the work pool, and the answers go back in order. Every
// wait has its time-out, so a slow or silent client only ever holds its own connection.
template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
 public:
  HttpSession(Stream stream, const SessionContext& context)
      : stream_(std::move(stream)), context_(context), clientAddress_(PeerAddress(stream_)) {}
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;
  ~HttpSession() {
    if (id_) context_.registry.Remove(*id_);
  }

  void Registered(ConnectionRegistry::Id id) { id_ = id; }
  auto executor() { return beast::get_lowest_layer(stream_).get_executor(); }

  // Closes the connection unless a request is being answered; that one ends it after its answer.
  void StopWhenIdle() {
    asio::post(executor(), [self = this->shared_from_this()] {
      if (!self->busy_) self->Close();
    });
  }

  asio::awaitable<void> Run() {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      Expire(context_.settings.headerTimeout);
      const auto [error] = co_await stream_.async_handshake(asio::ssl::stream_base::server,
                                                            asio::as_tuple(asio::use_awaitable));
      if (error) co_return;
    }
    // GCC 12 miscompiles a co_await inside a loop's condition, so the loop ends by break.
    while (!context_.stopping) {
      const bool goOn = co_await ServeOne();
      if (!goOn) break;
    }
    Close();
  }

 private:
  // Small, as an idle connection holds its buffer while it waits; reads of headers and bodies
  // grow it as they need.
  static constexpr std::size_t kFirstRead = 512;
  static constexpr std::size_t kDiscardChunk = 16 * 1024;
  using Parser = http::request_parser<http::string_body>;

  void Expire(std::chrono::milliseconds after) {
    beast::get_lowest_layer(stream_).expires_after(after);
  }

  void Close() {
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(asio::socket_base::shutdown_both, ignored);
    beast::get_lowest_layer(stream_).socket().close(ignored);
  }

  // False when the connection is to end.
  asio::awaitable<bool> ServeOne() {
    // The idle time-out runs until a request's first byte, then the header time-out.
    if (buffer_.size() == 0) {
      Expire(context_.settings.idleTimeout);
      const auto [error, read] = co_await stream_.async_read_some(
          buffer_.prepare(kFirstRead), asio::as_tuple(asio::use_awaitable));
      if (error) co_return false;
      buffer_.commit(read);
    }
    Parser parser;
    parser.header_limit(static_cast<std::uint32_t>(context_.settings.maxHeaderBytes));
    parser.body_limit(context_.settings.maxBodyBytes);
    Expire(context_.settings.headerTimeout);
    const auto [headerError, headerBytes] = co_await http::async_read_header(
        stream_, buffer_, parser, asio::as_tuple(asio::use_awaitable));
    if (headerError) {
      co_await RefuseUnread(headerError);
      co_return false;
    }
    if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
      http::response<http::empty_body> goOn{http::status::continue_, parser.get().version()};
      const auto [error, written] =
          co_await http::async_write(stream_, goOn, asio::as_tuple(asio::use_awaitable));
      if (error) co_return false;
    }
    Expire(context_.settings.bodyTimeout);
    const auto [bodyError, bodyBytes] =
        co_await http::async_read(stream_, buffer_, parser, asio::as_tuple(asio::use_awaitable));
    if (bodyError) {
      co_await RefuseUnread(bodyError);
      co_return false;
    }
    const bool keptAlive = co_await Answer(parser.release());
    co_return keptAlive;
  }

  asio::awaitable<bool> Answer(http::request<http::string_body> request) {
    busy_ = true;
    const HttpRequest asked{request.method_string(), request.target(),
                            request[http::field::authorization], request.body(), clientAddress_};
    const RequestRouter& router = context_.router;
    HttpAnswer answer = co_await asio::co_spawn(
        context_.work,
        [&router, &asked]() -> asio::awaitable<HttpAnswer> { co_return router.Answer(asked); },
        asio::use_awaitable);
    const bool keepAlive = request.keep_alive() && !context_.stopping;
    const bool written = co_await Write(std::move(answer), request.version(), keepAlive);
    busy_ = false;
    co_return written&& keepAlive;
  }

  asio::awaitable<bool> Write(HttpAnswer answer, unsigned version, bool keepAlive) {
    http::response<http::string_body> response{static_cast<http::status>(answer.status), version};
    response.set(http::field::content_type, answer.contentType);
    if (!answer.requestId.empty()) response.set("X-Request-Id", answer.requestId);
    response.keep_alive(keepAlive);
    response.body() = std::move(answer.body);
    response.prepare_payload();
    Expire(context_.settings.bodyTimeout);
    const auto [error, written] =
        co_await http::async_write(stream_, response, asio::as_tuple(asio::use_awaitable));
    co_return !error;
  }

  // A request that failed before it was whole: an oversized or malformed one gets its refusal;
  // after a time-out or a closed connection there is no one to tell. The connection ends.
  asio::awaitable<void> RefuseUnread(beast::error_code error) {
    if (error.category() != http::make_error_code(http::error::end_of_stream).category() ||
        error == http::error::end_of_stream || error == http::error::partial_message) {
      co_return;
    }
    HttpAnswer refusal;
    if (error == http::error::body_limit) {
      refusal = ErrorAnswer(service::ErrorCode::TooLarge,
                            "The request body is larger than " +
                                std::to_string(context_.settings.maxBodyBytes) + " bytes");
      context_.router.RecordRefusal("(body too large)", refusal);
    } else if (error == http::error::header_limit) {
      refusal = ErrorAnswer(service::ErrorCode::InvalidRequest,
                            "The request headers are larger than " +
                                std::to_string(context_.settings.maxHeaderBytes) + " bytes");
      refusal.status = 431;
      context_.router.RecordRefusal("(headers too large)", refusal);
    } else {
      refusal = ErrorAnswer(service::ErrorCode::InvalidRequest,
                            "The request is malformed: " + error.message());
      context_.router.RecordRefusal("(malformed)", refusal);
    }
    busy_ = true;
    const bool written = co_await Write(std::move(refusal), 11, false);
    if (written) co_await DiscardUnread();
    busy_ = false;
  }

  // Reads what the client still sends for a while, so that closing does not reset the
  // connection before the client has read its refusal.
  asio::awaitable<void> DiscardUnread() {
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().shutdown(asio::socket_base::shutdown_send, ignored);
    Expire(std::chrono::seconds(1));
    for (;;) {
      buffer_.clear();
      const auto [error, read] = co_await stream_.async_read_some(
          buffer_.prepare(kDiscardChunk), asio::as_tuple(asio::use_awaitable));
      if (error) co_return;
    }
  }

  // Empty when the peer has gone already; its requests then fail on the socket anyway.
  static std::string PeerAddress(Stream& stream) {
    beast::error_code ignored;
    const auto peer = beast::get_lowest_layer(stream).socket().remote_endpoint(ignored);
    return ignored ? std::string() : peer.address().to_string();
  }

  Stream stream_;
  const SessionContext& context_;
  const std::string clientAddress_;
  beast::flat_buffer buffer_;
  std::optional<ConnectionRegistry::Id> id_;
  bool busy_ = false;
};

}  // namespace server
