#include "engine/Log.h"

#include <iostream>

#include "engine/Engine.h"

namespace engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  const std::string line(text);
  if (onMessage.HasSubscribers()) {
    onMessage(level, line);
    return;
  }
  std::cerr << "log " << LogLevelName(level) << ' ' << line << '\n';
}

namespace {
void WriteToCurrent(LogLevel level, std::string_view text) {
  if (Engine* engine = Engine::TryCurrent()) {
    engine->log().Write(level, text);
    return;
  }
  std::cerr << "log " << LogLevelName(level) << ' ' << text << '\n';
}
}  // namespace

void LogInfo(std::string_view text) { WriteToCurrent(LogLevel::Info, text); }
void LogWarning(std::string_view text) { WriteToCurrent(LogLevel::Warning, text); }
void LogError(std::string_view text) { WriteToCurrent(LogLevel::Error, text); }

}  // namespace engine
