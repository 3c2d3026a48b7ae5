#include "HttpEndpoint.h"

#include <stdexcept>

#include "codec/JsonCodec.h"

namespace service::test {

server::ServerSettings HttpEndpoint::TestServerSettings() {
  server::ServerSettings settings;
  settings.workerThreads = 4;
  settings.ioThreads = 1;
  return settings;
}

HttpEndpoint::HttpEndpoint(server::ServerSettings settings)
    : server_(core_.service(), core_.storage(), core_.log(), std::nullopt, settings) {
  Start();
}

HttpEndpoint::HttpEndpoint(const CoreEndpoint::StorageOpener& open)
    : core_(open),
      server_(core_.service(), core_.storage(), core_.log(), std::nullopt, TestServerSettings()) {
  Start();
}

void HttpEndpoint::Start() {
  const auto port = server_.Bind("127.0.0.1", 0);
  if (!port) throw std::runtime_error("the test server cannot bind a loopback port");
  port_ = *port;
  serving_ = std::thread([this] { server_.Serve(); });
  while (!server_.running()) std::this_thread::yield();
  client_ = std::make_unique<TestHttpClient>(*port);
}

HttpEndpoint::~HttpEndpoint() {
  client_.reset();
  idleClients_.clear();
  StopServer();
}

void HttpEndpoint::StopServer() {
  std::call_once(stopped_, [this] {
    server_.Stop();
    serving_.join();
  });
}

Outcome<AnyResult> HttpEndpoint::Send(const AnyRequest& request, std::string_view ticket) {
  TestHeaders headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + std::string(ticket));
  std::unique_ptr<TestHttpClient> client;
  {
    const std::lock_guard lock(mutex_);
    if (!idleClients_.empty()) {
      client = std::move(idleClients_.back());
      idleClients_.pop_back();
    }
  }
  if (!client) client = std::make_unique<TestHttpClient>(port_);
  const auto answer =
      client->Post("/v1/" + std::string(OperationName(request)), headers, EncodeRequest(request));
  {
    const std::lock_guard lock(mutex_);
    idleClients_.push_back(std::move(client));
  }
  if (!answer) throw std::runtime_error("the test server did not answer");
  const Outcome<AnyResult> outcome = DecodeAnswer(request, answer->body);
  const int expected = HttpStatus(outcome);
  if (answer->status != expected) {
    throw std::runtime_error("status " + std::to_string(answer->status) +
                             " where the answer's is " + std::to_string(expected));
  }
  return outcome;
}

}  // namespace service::test
