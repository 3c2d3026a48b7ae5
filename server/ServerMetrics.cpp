/*
 * Keeps the request counts, durations and connection gauge that Prometheus scrapes, all in one
 * registry. RecordRequest folds an unfamiliar name into "unknown" before it becomes a label, then
 * updates the series and the totals derived from the status and error. Text asks the connection
 * source for its present number and then serialises the registry, so the gauge is brought up to
 * date only at a scrape.
 */
#include "ServerMetrics.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <variant>

#include <prometheus/text_serializer.h>

#include "api/Operations.h"

namespace server {
namespace {

template <typename Requests>
struct OperationNames;

// Unpacks the variant's alternatives into an array of their kOperation names at compile time, so
// an operation added to the variant is known to the metrics without a second list to keep.
template <typename... Request>
struct OperationNames<std::variant<Request...>> {
  static constexpr std::array<std::string_view, sizeof...(Request)> kNames{Request::kOperation...};
};

constexpr std::array<std::string_view, 4> kRoutes = {"health", "ready", "content", "metrics"};

std::string_view KnownOperation(std::string_view operation) {
  const auto& names = OperationNames<service::AnyRequest>::kNames;
  const bool known = std::find(names.begin(), names.end(), operation) != names.end() ||
                     std::find(kRoutes.begin(), kRoutes.end(), operation) != kRoutes.end();
  return known ? operation : "unknown";
}

// From half a millisecond, a fast read, to five seconds, past any time-out a client keeps.
const prometheus::Histogram::BucketBoundaries kLatencyBuckets = {
    0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 2.5, 5};

prometheus::Counter& SingleCounter(prometheus::Registry& registry, const std::string& name,
                                   const std::string& help) {
  return prometheus::BuildCounter().Name(name).Help(help).Register(registry).Add({});
}

}  // namespace

// The registry has a default initializer and is declared before the references, so it exists by
// the time each family registers in it; declaring it below them would break this.
ServerMetrics::ServerMetrics()
    : requests_(prometheus::BuildCounter()
                    .Name("glint_requests_total")
                    .Help("Requests answered, by operation and HTTP status")
                    .Register(*registry_)),
      latency_(prometheus::BuildHistogram()
                   .Name("glint_request_duration_seconds")
                   .Help("Time from a request's last byte read to its answer, by operation")
                   .Register(*registry_)),
      openConnections_(prometheus::BuildGauge()
                           .Name("glint_open_connections")
                           .Help("Client connections open now")
                           .Register(*registry_)
                           .Add({})),
      storageErrors_(SingleCounter(*registry_, "glint_storage_errors_total",
                                   "Requests that failed in the storage")),
      signIns_(SingleCounter(*registry_, "glint_sign_ins_total", "Successful sign-ins")),
      lockouts_(SingleCounter(*registry_, "glint_lockouts_total",
                              "Sign-ins refused for too many failed attempts")) {}

void ServerMetrics::RecordRequest(std::string_view operation, int status,
                                  std::optional<service::ErrorCode> error,
                                  std::chrono::duration<double> took) {
  const std::string name(KnownOperation(operation));
  // Add gives back the series that already has these labels, so a repeated request counts on the
  // same one.
  requests_.Add({{"operation", name}, {"status", std::to_string(status)}}).Increment();
  latency_.Add({{"operation", name}}, kLatencyBuckets).Observe(took.count());
  // An empty error equals no code, so an answer without one touches neither total.
  if (error == service::ErrorCode::StorageFailure) storageErrors_.Increment();
  if (error == service::ErrorCode::TooManyAttempts) lockouts_.Increment();
  if (status == 200 && name.starts_with("LoginWith")) signIns_.Increment();
}

void ServerMetrics::CountOpenConnections(std::function<std::size_t()> source) {
  openConnectionsSource_ = std::move(source);
}

std::string ServerMetrics::Text() const {
  if (openConnectionsSource_) {
    openConnections_.Set(static_cast<double>(openConnectionsSource_()));
  }
  std::ostringstream text;
  prometheus::TextSerializer().Serialize(text, registry_->Collect());
  return text.str();
}

}  // namespace server
