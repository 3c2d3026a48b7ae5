#include "BackendServer.h"

#include <chrono>
#include <string_view>

namespace server {
namespace {

constexpr const char* kJson = "application/json";

// Reads the body while it fits the limit and drains the rest, so an oversized request still
// gets its answer rather than a reset connection.
struct BoundedBody {
  std::string text;
  bool tooLarge = false;
};

BoundedBody ReadBody(const httplib::ContentReader& readBody, std::size_t limit) {
  BoundedBody body;
  readBody([&](const char* data, std::size_t length) {
    if (!body.tooLarge && body.text.size() + length <= limit) {
      body.text.append(data, length);
    } else {
      body.tooLarge = true;
      body.text.clear();
    }
    return true;
  });
  return body;
}

std::string_view BearerTicket(const httplib::Request& request) {
  constexpr std::string_view kBearer = "Bearer ";
  const auto header = request.headers.find("Authorization");
  if (header == request.headers.end()) return {};
  const std::string_view value = header->second;
  return value.starts_with(kBearer) ? value.substr(kBearer.size()) : std::string_view();
}

std::unique_ptr<httplib::Server> MakeHttp(const std::optional<TlsFiles>& tls) {
  if (!tls) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->privateKey.c_str());
}

std::string RequestLine(std::string_view what, int status,
                        std::chrono::steady_clock::time_point start) {
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  return std::string(what) + " " + std::to_string(status) + " " + std::to_string(took.count()) +
         " ms";
}

}  // namespace

BackendServer::BackendServer(const service::Service& service, service::Storage& storage,
                             const service::ServiceLog& log, const std::optional<TlsFiles>& tls,
                             std::size_t maxBodyBytes)
    : service_(service),
      storage_(storage),
      log_(log),
      maxBodyBytes_(maxBodyBytes),
      http_(MakeHttp(tls)) {
  if (!valid()) {
    log_.Error("The TLS certificate or key cannot be read");
    return;
  }
  // Bodies a little over the limit are drained and answered in JSON; far larger ones are cut
  // off by httplib before they are read at all.
  http_->set_payload_max_length(2 * maxBodyBytes_);
  Route();
}

bool BackendServer::valid() const { return http_->is_valid(); }

void BackendServer::Route() {
  http_->Post("/v1/.+", [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& readBody) {
    Answer(request, response, readBody);
  });
  http_->Get("/health",
             [this](const httplib::Request&, httplib::Response& response) { Health(response); });
}

void BackendServer::Answer(const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& readBody) const {
  const auto start = std::chrono::steady_clock::now();
  const std::string_view operation = std::string_view(request.path).substr(4);
  const BoundedBody body = ReadBody(readBody, maxBodyBytes_);
  const service::Outcome<service::AnyRequest> decoded =
      body.tooLarge ? service::Fail(service::ErrorCode::TooLarge,
                                    "The request body is larger than " +
                                        std::to_string(maxBodyBytes_) + " bytes")
                    : service::DecodeRequest(operation, body.text, maxBodyBytes_);
  const service::Outcome<service::AnyResult> answer =
      decoded ? service_.Handle(decoded.value(), BearerTicket(request), request.remote_addr)
              : service::Outcome<service::AnyResult>(decoded.error());
  response.status = service::HttpStatus(answer);
  response.set_content(service::EncodeAnswer(answer), kJson);
  // The path is the caller's text, so only a known operation is named.
  const std::string name =
      decoded ? std::string(service::OperationName(decoded.value())) : std::string("(refused)");
  log_.Info(RequestLine("POST " + name, response.status, start));
}

void BackendServer::Health(httplib::Response& response) const {
  const auto start = std::chrono::steady_clock::now();
  const bool reachable = storage_.Reachable();
  response.status = reachable ? 200 : 503;
  response.set_content(reachable ? R"({"status":"ok"})" : R"({"status":"storage unreachable"})",
                       kJson);
  const std::string line = RequestLine("GET /health", response.status, start);
  if (reachable) {
    log_.Info(line);
  } else {
    log_.Warning(line + ": the storage does not answer");
  }
}

std::optional<int> BackendServer::Bind(const std::string& host, int port) {
  if (!valid()) return std::nullopt;
  const int bound =
      port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
  if (bound < 0) {
    log_.Error("Cannot listen on " + host + ":" + std::to_string(port));
    return std::nullopt;
  }
  return bound;
}

bool BackendServer::Serve() {
  if (!http_->listen_after_bind()) {
    log_.Error("The server stopped on a socket failure");
    return false;
  }
  return true;
}

}  // namespace server
