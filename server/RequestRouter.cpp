#include "RequestRouter.h"

#include <chrono>

#include "ReadinessCheck.h"
#include "codec/JsonCodec.h"

namespace server {
namespace {

constexpr std::string_view kOperationPrefix = "/v1/";
constexpr std::string_view kContentPrefix = "/content/";

std::string_view BearerTicket(std::string_view authorization) {
  constexpr std::string_view kBearer = "Bearer ";
  return authorization.starts_with(kBearer) ? authorization.substr(kBearer.size())
                                            : std::string_view();
}

std::string RequestLine(std::string_view what, unsigned status,
                        std::chrono::steady_clock::time_point start) {
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  return std::string(what) + " " + std::to_string(status) + " " + std::to_string(took.count()) +
         " ms";
}

HttpAnswer StatusAnswer(unsigned status, const char* text) {
  return HttpAnswer{status, std::string(R"({"status":")") + text + "\"}"};
}

}  // namespace

HttpAnswer ErrorAnswer(service::ErrorCode code, const std::string& message) {
  const service::Outcome<service::AnyResult> refusal = service::Fail(code, message);
  return HttpAnswer{static_cast<unsigned>(service::HttpStatus(refusal)),
                    service::EncodeAnswer(refusal)};
}

RequestRouter::RequestRouter(const service::Service& service, service::Storage& storage,
                             const service::ServiceLog& log, const ContentFolder* content,
                             std::size_t maxBodyBytes)
    : service_(service),
      storage_(storage),
      log_(log),
      content_(content),
      maxBodyBytes_(maxBodyBytes) {}

HttpAnswer RequestRouter::Answer(const HttpRequest& request) const {
  const auto start = std::chrono::steady_clock::now();
  // The target is the caller's text, so only a known route is named in the log.
  std::string logged = std::string(request.method) + " (unknown)";
  HttpAnswer answer;
  if (request.method == "POST" && request.target.starts_with(kOperationPrefix)) {
    answer = Operation(request, logged);
  } else if (request.method == "GET" && request.target == "/health") {
    logged = "GET /health";
    answer = Health();
  } else if (request.method == "GET" && request.target == "/ready") {
    logged = "GET /ready";
    answer = Ready();
  } else if (request.method == "GET" && content_ && request.target.starts_with(kContentPrefix)) {
    answer = ContentFile(request.target.substr(kContentPrefix.size()), logged);
  } else {
    answer = ErrorAnswer(service::ErrorCode::NotFound, "No such address");
  }
  const std::string line = RequestLine(logged, answer.status, start);
  if (answer.status >= 500) {
    log_.Warning(line);
  } else {
    log_.Info(line);
  }
  return answer;
}

void RequestRouter::LogRefusal(std::string_view what, unsigned status) const {
  log_.Info(std::string(what) + " " + std::to_string(status) + " 0 ms");
}

HttpAnswer RequestRouter::Operation(const HttpRequest& request, std::string& logged) const {
  const std::string_view operation = request.target.substr(kOperationPrefix.size());
  const service::Outcome<service::AnyRequest> decoded =
      service::DecodeRequest(operation, request.body, maxBodyBytes_);
  logged = "POST " + (decoded ? std::string(service::OperationName(decoded.value()))
                              : std::string("(refused)"));
  const service::Outcome<service::AnyResult> answer =
      decoded ? service_.Handle(decoded.value(), BearerTicket(request.authorization))
              : service::Outcome<service::AnyResult>(decoded.error());
  return HttpAnswer{static_cast<unsigned>(service::HttpStatus(answer)),
                    service::EncodeAnswer(answer)};
}

HttpAnswer RequestRouter::Health() const {
  return storage_.Reachable() ? StatusAnswer(200, "ok") : StatusAnswer(503, "storage unreachable");
}

HttpAnswer RequestRouter::Ready() const {
  return StorageTakesWrite(storage_) ? StatusAnswer(200, "ready")
                                     : StatusAnswer(503, "storage takes no write");
}

HttpAnswer RequestRouter::ContentFile(std::string_view path, std::string& logged) const {
  logged = "GET /content";
  auto bytes = content_->Read(path);
  if (!bytes) return ErrorAnswer(service::ErrorCode::NotFound, "No such content file");
  return HttpAnswer{200, std::move(*bytes), "application/octet-stream"};
}

}  // namespace server
