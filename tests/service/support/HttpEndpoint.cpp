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

Outcome<AnyResult> HttpEndpoint::Send(const AnyRequest& request, std::string_view ticket,
                                      std::string_view clientAddress) {
  TestHeaders headers;
  if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + std::string(ticket));
  std::unique_ptr<TestHttpClient> client;
  {
    const std::lock_guard lock(mutex_);
    const auto idle = idleClients_.find(clientAddress);
    if (idle != idleClients_.end() && !idle->second.empty()) {
      client = std::move(idle->second.back());
      idle->second.pop_back();
    }
  }
  if (!client) client = std::make_unique<TestHttpClient>(port_, std::string(clientAddress));
  const auto answer =
      client->Post("/v1/" + std::string(OperationName(request)), headers, EncodeRequest(request));
  {
    const std::lock_guard lock(mutex_);
    idleClients_[std::string(clientAddress)].push_back(std::move(client));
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
