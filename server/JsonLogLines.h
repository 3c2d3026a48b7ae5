#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "core/ServiceLog.h"

namespace server {

// One answered request as `--log-format json` writes it. Never a ticket nor a body: the
// operation is one the service knows (or a fixed word), the rest are numbers.
struct RequestLogEntry {
  std::string_view operation;
  int status = 0;
  std::chrono::duration<double> took{};
  std::string_view requestId;
};

// One JSON object, no line end: time (UTC, ISO 8601 with milliseconds), level and message.
std::string JsonLogLine(std::chrono::system_clock::time_point time, service::LogLevel level,
                        std::string_view message);
// The same for a request: time, level, operation, status, duration_ms and request_id.
std::string JsonRequestLine(std::chrono::system_clock::time_point time, service::LogLevel level,
                            const RequestLogEntry& entry);

}  // namespace server
