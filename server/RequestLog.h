#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "JsonLogLines.h"
#include "LogFormat.h"
#include "core/ServiceLog.h"

namespace server {

// The service's lines on standard error: "service: …" as always, or one JSON object a line.
service::ServiceLog MakeServiceLog(LogFormat format);

// One line per answered request: "POST GetUserData 200 3 ms" through the service's log, or a
// JSON object with the request's fields. Safe to call from any thread.
class RequestLog {
 public:
  // The log must outlive this.
  RequestLog(const service::ServiceLog& log, LogFormat format);

  // A new id for each request, unique within this process's run and unlikely to repeat across
  // runs, for matching an answer to its log line.
  std::string NextRequestId() const;
  // `what` is the plain form's "POST GetUserData"; the entry's operation names the route alone.
  void Write(service::LogLevel level, std::string_view what, const RequestLogEntry& entry) const;

 private:
  const service::ServiceLog& log_;
  const LogFormat format_;
  const std::string run_;
  mutable std::atomic<std::uint64_t> next_ = 0;
};

}  // namespace server
