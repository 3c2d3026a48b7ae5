/*
 * Answers HTTP requests by passing operations to the service and serving the health, readiness,
 * content and metrics addresses itself. Answer times the work: Route picks a handler and fills an
 * Asked record with what may be logged, and Record then gives the answer its id, counts it and
 * logs it. An address that is switched off falls through to the same 404 as an unknown one. The
 * router holds only references, pointers and fixed settings, so concurrent calls share no changing
 * state of its own.
 */
#include "RequestRouter.h"

#include <chrono>

#include "ReadinessCheck.h"
#include "codec/JsonCodec.h"

namespace server {
namespace {

constexpr std::string_view kOperationPrefix = "/v1/";
constexpr std::string_view kContentPrefix = "/content/";

// The match is exact, case and single space included; a header in another form, or an empty one,
// gives an empty ticket. The result is a view into the caller's header text.
std::string_view BearerTicket(std::string_view authorization) {
  constexpr std::string_view kBearer = "Bearer ";
  return authorization.starts_with(kBearer) ? authorization.substr(kBearer.size())
                                            : std::string_view();
}

// The text goes into the JSON unescaped, so it must hold no quotes, backslashes or control
// characters; the callers pass plain literals.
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
                             const RequestLog& log, const ContentFolder* content,
                             std::size_t maxBodyBytes, ServerMetrics* metrics, Routes routes)
    : service_(service),
      storage_(storage),
      log_(log),
      content_(content),
      maxBodyBytes_(maxBodyBytes),
      metrics_(metrics),
      routes_(routes) {}

HttpAnswer RequestRouter::Answer(const HttpRequest& request) const {
  const auto start = std::chrono::steady_clock::now();
  // The target is the caller's text, so only a known route is named in the log.
  Asked asked{std::string(request.method) + " (unknown)"};
  HttpAnswer answer = Route(request, asked);
  Record(asked, answer, std::chrono::steady_clock::now() - start);
  return answer;
}

HttpAnswer RequestRouter::Route(const HttpRequest& request, Asked& asked) const {
  // The two flags split the three listener kinds: ServiceAndMetrics allows both, MetricsOnly
  // leaves just /metrics, and Service hides /metrics even when counters are being kept.
  const bool service = routes_ != Routes::MetricsOnly;
  const bool metrics = metrics_ != nullptr && routes_ != Routes::Service;
  if (service && request.method == "POST" && request.target.starts_with(kOperationPrefix)) {
    return Operation(request, asked);
  }
  if (request.method == "GET") {
    if (service && request.target == "/health") {
      asked = {"GET /health", "health"};
      return Health();
    }
    if (service && request.target == "/ready") {
      asked = {"GET /ready", "ready"};
      return Ready();
    }
    if (service && content_ && request.target.starts_with(kContentPrefix)) {
      return ContentFile(request.target.substr(kContentPrefix.size()), asked);
    }
    if (metrics && request.target == "/metrics") {
      asked = {"GET /metrics", "metrics"};
      return HttpAnswer{200, metrics_->Text(), "text/plain; version=0.0.4; charset=utf-8"};
    }
  }
  asked.error = service::ErrorCode::NotFound;
  return ErrorAnswer(service::ErrorCode::NotFound, "No such address");
}

void RequestRouter::Record(const Asked& asked, HttpAnswer& answer,
                           std::chrono::steady_clock::duration took) const {
  // Set before the log line is written, so that the answer and its line carry the same id.
  answer.requestId = log_.NextRequestId();
  if (metrics_) metrics_->RecordRequest(asked.route, answer.status, asked.error, took);
  // Answers from 500 up, such as the 503 of a failed readiness check, are warnings; refusals like
  // a 404 stay Info.
  log_.Write(answer.status >= 500 ? service::LogLevel::Warning : service::LogLevel::Info,
             asked.logged, {asked.route, static_cast<int>(answer.status), took, answer.requestId});
}

void RequestRouter::RecordRefusal(std::string_view what, HttpAnswer& refusal) const {
  Asked asked{std::string(what)};
  asked.error =
      refusal.status == 413 ? service::ErrorCode::TooLarge : service::ErrorCode::InvalidRequest;
  // No handler ran, so the refusal is recorded with a zero duration and under the route "unknown".
  Record(asked, refusal, std::chrono::steady_clock::duration::zero());
}

HttpAnswer RequestRouter::Operation(const HttpRequest& request, Asked& asked) const {
  const std::string_view operation = request.target.substr(kOperationPrefix.size());
  const service::Outcome<service::AnyRequest> decoded =
      service::DecodeRequest(operation, request.body, maxBodyBytes_);
  // The operation is named only once decoding has succeeded; otherwise the route stays "unknown"
  // and the line says "POST (refused)", so no text of the caller's reaches the log.
  if (decoded) asked.route = service::OperationName(decoded.value());
  asked.logged = "POST " + (decoded ? std::string(asked.route) : std::string("(refused)"));
  const service::Outcome<service::AnyResult> answer =
      decoded ? service_.Handle(decoded.value(), BearerTicket(request.authorization),
                                request.clientAddress)
              : service::Outcome<service::AnyResult>(decoded.error());
  if (!answer) asked.error = answer.error().code;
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

HttpAnswer RequestRouter::ContentFile(std::string_view path, Asked& asked) const {
  // All files share one label, and the path stays out of the log.
  asked = {"GET /content", "content"};
  auto bytes = content_->Read(path);
  if (!bytes) {
    asked.error = service::ErrorCode::NotFound;
    return ErrorAnswer(service::ErrorCode::NotFound, "No such content file");
  }
  return HttpAnswer{200, std::move(*bytes), "application/octet-stream"};
}

}  // namespace server
