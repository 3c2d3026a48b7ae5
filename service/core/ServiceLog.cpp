/*
 * Passes each line to the host's sink, or writes it to standard error when there is none.
 */
#include "core/ServiceLog.h"

#include <iostream>
#include <mutex>

namespace service {

void ServiceLog::Write(LogLevel level, std::string_view text) const {
  if (sink_) {
    sink_(level, text);
    return;
  }
  // One lock for all logs in the process keeps lines whole. A sink is called without it and must
  // handle concurrent calls itself.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  const char* prefix = level == LogLevel::Error     ? "error: "
                       : level == LogLevel::Warning ? "warning: "
                                                    : "";
  std::cerr << "service: " << prefix << text << '\n';
}

}  // namespace service
