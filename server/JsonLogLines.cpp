/*
 * Builds log lines as JSON objects that open with the time and level. The ordered type keeps
 * members as inserted, and line breaks inside a text come out escaped, so an entry stays on one
 * line.
 */
#include "JsonLogLines.h"

#include <nlohmann/json.hpp>

#include "codec/Timestamps.h"

namespace server {
namespace {

std::string_view LevelName(service::LogLevel level) {
  switch (level) {
    case service::LogLevel::Warning:
      return "warning";
    case service::LogLevel::Error:
      return "error";
    case service::LogLevel::Info:
      break;
  }
  // Info and any value outside the enum end here.
  return "info";
}

nlohmann::ordered_json Head(std::chrono::system_clock::time_point time, service::LogLevel level) {
  return {{"time", service::TimestampText(std::chrono::floor<std::chrono::milliseconds>(time))},
          {"level", LevelName(level)}};
}

// Texts come from the service's own lines; an invalid UTF-8 byte is replaced, not thrown on.
std::string Dump(const nlohmann::ordered_json& line) {
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string JsonLogLine(std::chrono::system_clock::time_point time, service::LogLevel level,
                        std::string_view message) {
  nlohmann::ordered_json line = Head(time, level);
  line["message"] = message;
  return Dump(line);
}

std::string JsonRequestLine(std::chrono::system_clock::time_point time, service::LogLevel level,
                            const RequestLogEntry& entry) {
  nlohmann::ordered_json line = Head(time, level);
  line["operation"] = entry.operation;
  line["status"] = entry.status;
  // Keeps the fraction: 1500 microseconds are written as 1.5.
  line["duration_ms"] = std::chrono::duration<double, std::milli>(entry.took).count();
  line["request_id"] = entry.requestId;
  return Dump(line);
}

}  // namespace server
