/*
 * Writes the server's log lines to standard error, as plain text or as one JSON object a line. In
 * JSON form the service's lines and the request lines end in the same locked writer; in plain form
 * a request line is put together here and handed to the service's log.
 */
#include "RequestLog.h"

#include <iostream>
#include <mutex>

#include "security/Random.h"

namespace server {
namespace {

void WriteLine(const std::string& line) {
  // One mutex for the whole process, so JSON lines from different threads do not mix.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  std::cerr << line << '\n';
}

}  // namespace

service::ServiceLog MakeServiceLog(LogFormat format) {
  if (format == LogFormat::Plain) return service::ServiceLog();
  return service::ServiceLog([](service::LogLevel level, std::string_view text) {
    WriteLine(JsonLogLine(std::chrono::system_clock::now(), level, text));
  });
}

RequestLog::RequestLog(const service::ServiceLog& log, LogFormat format)
    : log_(log), format_(format), run_(service::RandomHex(4)) {}

std::string RequestLog::NextRequestId() const {
  // Relaxed order is enough: the ids need only differ, and fetch_add gives each caller its own
  // number.
  return run_ + "-" + std::to_string(next_.fetch_add(1, std::memory_order_relaxed));
}

void RequestLog::Write(service::LogLevel level, std::string_view what,
                       const RequestLogEntry& entry) const {
  if (format_ == LogFormat::Json) {
    WriteLine(JsonRequestLine(std::chrono::system_clock::now(), level, entry));
    return;
  }
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(entry.took);
  log_.Write(level, std::string(what) + " " + std::to_string(entry.status) + " " +
                        std::to_string(took.count()) + " ms");
}

}  // namespace server
