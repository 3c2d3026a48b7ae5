/*
 * Routes log lines to whoever listens. The free functions look up the current engine and write to
 * its log, which hands the line to its subscribers; without an engine or a subscriber the line
 * goes to standard error instead, so logging works before an engine exists.
 */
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
  // Reached only by a value outside the enumeration.
  return "info";
}

namespace {
void WriteToStandardError(LogLevel level, std::string_view text) {
  std::cerr << "log " << LogLevelName(level) << ' ' << text << '\n';
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (onMessage.HasSubscribers()) {
    // Subscribers take a std::string reference, so the view is copied into one first.
    onMessage(level, std::string(text));
    return;
  }
  WriteToStandardError(level, text);
}

namespace {
void WriteToCurrent(LogLevel level, std::string_view text) {
  if (Engine* engine = Engine::TryCurrent()) {
    engine->log().Write(level, text);
    return;
  }
  WriteToStandardError(level, text);
}
}  // namespace

void LogInfo(std::string_view text) { WriteToCurrent(LogLevel::Info, text); }
void LogWarning(std::string_view text) { WriteToCurrent(LogLevel::Warning, text); }
void LogError(std::string_view text) { WriteToCurrent(LogLevel::Error, text); }

}  // namespace engine
