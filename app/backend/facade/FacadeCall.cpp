/*
 * Turns service errors into log lines and ends requests made while no client is bound.
 */
#include "backend/facade/FacadeCall.h"

#include "engine/Engine.h"

namespace glint::facade {

std::string ReportText(const service::ServiceError& error) {
  return error.message + " (" + std::string(service::ErrorCodeName(error.code)) + ")";
}

// With kErrorLine the text is "Error: ", the message, then the code's name in parentheses.
void WriteFailure(FailureLine line, const service::ServiceError& error) {
  const std::string text = std::string(line.prefix) + ReportText(error);
  switch (line.level) {
    case engine::LogLevel::Info:
      engine::LogInfo(text);
      break;
    case engine::LogLevel::Warning:
      engine::LogWarning(text);
      break;
    case engine::LogLevel::Error:
      engine::LogError(text);
      break;
  }
}

void FailUnbound(FailureHandler onFailure) {
  const service::ServiceError error{service::ErrorCode::Unreachable,
                                    "No service client is bound to the backend facade"};
  engine::Engine* engine = engine::Engine::TryCurrent();
  // Without an engine there is no completion queue to post to, so the handler runs before this
  // function returns.
  if (engine == nullptr) {
    onFailure(error);
    return;
  }
  engine->completions().Post([onFailure = std::move(onFailure), error] { onFailure(error); });
}

}  // namespace glint::facade
