/*
 * Forwards each service log line to the engine's log as a job on the completion queue.
 */
#include "service/EngineServiceLog.h"

#include <string>

#include "engine/Log.h"

namespace service_client {

service::ServiceLog EngineServiceLog(engine::MainThreadQueue& completions) {
  return service::ServiceLog([&completions](service::LogLevel level, std::string_view text) {
    // The text is only a view, so it is copied into an owned string before the job outlives this
    // call.
    completions.Post([level, line = "Service: " + std::string(text)] {
      switch (level) {
        case service::LogLevel::Info:
          engine::LogInfo(line);
          break;
        case service::LogLevel::Warning:
          engine::LogWarning(line);
          break;
        case service::LogLevel::Error:
          engine::LogError(line);
          break;
      }
    });
  });
}

}  // namespace service_client
