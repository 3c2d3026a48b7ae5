#pragma once

#include <functional>
#include <string_view>

namespace service {

enum class LogLevel { Info, Warning, Error };

// Where the service's lines go; the host decides (standard error when none is given). No line
// ever carries a password, a ticket or a hash.
class ServiceLog {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  ServiceLog() = default;
  explicit ServiceLog(Sink sink) : sink_(std::move(sink)) {}

  void Write(LogLevel level, std::string_view text) const;
  void Info(std::string_view text) const { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) const { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) const { Write(LogLevel::Error, text); }

 private:
  Sink sink_;
};

}  // namespace service
