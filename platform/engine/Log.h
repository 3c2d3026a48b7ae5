#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

// The engine's log. Lines go to every subscriber; with none, to standard error, so nothing
// is lost before a sink is attached.
class Log {
 public:
  void Write(LogLevel level, std::string_view text);

  Event<LogLevel, const std::string&> onMessage;
};

// The log of the live engine (standard error when none is running).
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace engine
