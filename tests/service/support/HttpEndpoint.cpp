#include "HttpEndpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

#include "codec/JsonCodec.h"

namespace service::test {

HttpEndpoint::HttpEndpoint() : server_(core_.service(), core_.storage(), core_.log()) { Start(); }

HttpEndpoint::HttpEndpoint(const CoreEndpoint::StorageOpener& open)
    : core_(open), server_(core_.service(), core_.storage(), core_.log()) {
  Start();
}

void HttpEndpoint::Start() {
  const auto port = server_.Bind("127.0.0.1", 0);
  if (!port) throw std::runtime_error("the test server cannot bind a loopback port");
  port_ = *port;
  serving_ = std::thread([this] { server_.Serve(); });
  while (!server_.running()) std::this_thread::yield();
  client_ = std::make_unique<httplib::Client>("127.0.0.1", *port);
}

HttpEndpoint::~HttpEndpoint() {
  client_.reset();
  server_.Stop();
  serving_.join();
}

Outcome<AnyResult> HttpEndpoint::Send(const AnyRequest& request, std::string_view ticket,
                                      std::string_view clientAddress) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + std::string(ticket));
  httplib::Client client("127.0.0.1", port_);
  client.set_socket_options([address = std::string(clientAddress)](socket_t socket) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
      throw std::runtime_error("the test client cannot send from " + address);
    }
  });
  const auto answer = [&] {
    inFlight_.acquire();
    const struct Release {
      std::counting_semaphore<>& turns;
      ~Release() { turns.release(); }
    } release{inFlight_};
    return client.Post("/v1/" + std::string(OperationName(request)), headers,
                       EncodeRequest(request), "application/json");
  }();
  if (!answer) {
    throw std::runtime_error("the test server did not answer: " +
                             httplib::to_string(answer.error()));
  }
  const Outcome<AnyResult> outcome = DecodeAnswer(request, answer->body);
  const int expected = HttpStatus(outcome);
  if (answer->status != expected) {
    throw std::runtime_error("status " + std::to_string(answer->status) +
                             " where the answer's is " + std::to_string(expected));
  }
  return outcome;
}

}  // namespace service::test
