#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <prometheus/counter.h>
#include <prometheus/family.h>
#include <prometheus/gauge.h>
#include <prometheus/histogram.h>
#include <prometheus/registry.h>

#include "api/ServiceError.h"

namespace server {

// What an operator watches, served as `GET /metrics` in the Prometheus text format. Every
// member but CountOpenConnections (called once, before serving) is safe from any thread.
class ServerMetrics {
 public:
  ServerMetrics();

  // One answered request. Names that are none of the service's operations nor the server's
  // own routes ("health", "ready", "content", "metrics") are counted as "unknown", so a
  // client cannot grow the number of series.
  void RecordRequest(std::string_view operation, int status,
                     std::optional<service::ErrorCode> error, std::chrono::duration<double> took);
  // Where the number of open connections is read at each scrape; the source must outlive this.
  void CountOpenConnections(std::function<std::size_t()> source);

  std::string Text() const;

 private:
  std::shared_ptr<prometheus::Registry> registry_ = std::make_shared<prometheus::Registry>();
  prometheus::Family<prometheus::Counter>& requests_;
  prometheus::Family<prometheus::Histogram>& latency_;
  prometheus::Gauge& openConnections_;
  prometheus::Counter& storageErrors_;
  prometheus::Counter& signIns_;
  prometheus::Counter& lockouts_;
  std::function<std::size_t()> openConnectionsSource_;
};

}  // namespace server
