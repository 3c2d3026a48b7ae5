#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "backend/facade/FacadeBinding.h"
#include "engine/Log.h"

namespace glint::facade {

using Action = std::function<void()>;
using FailureHandler = std::function<void(const service::ServiceError&)>;

// How an operation writes its failure: the level, then the prefix before the report text.
struct FailureLine {
  engine::LogLevel level;
  std::string_view prefix;
};
inline constexpr FailureLine kErrorLine{engine::LogLevel::Error, "Error: "};
inline constexpr FailureLine kBareErrorLine{engine::LogLevel::Error, ""};
inline constexpr FailureLine kBareInfoLine{engine::LogLevel::Info, ""};

// The service client's report of a failure, for people.
std::string ReportText(const service::ServiceError& error);
void WriteFailure(FailureLine line, const service::ServiceError& error);

// Calls the callback when the caller gave one.
template <typename Callback, typename... Args>
void Notify(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// With no client bound, a request still ends once, as unreachable, on the main thread.
void FailUnbound(FailureHandler onFailure);

// Sends one request through the bound client: no retry, no time-out, no queue. Exactly one of
// the two handlers runs, later, on the main thread.
template <typename R>
void SendRequest(R request, std::function<void(typename R::Result)> onSuccess,
                 FailureHandler onFailure) {
  const FacadeBinding* binding = FacadeBinding::Current();
  if (binding == nullptr) {
    FailUnbound(std::move(onFailure));
    return;
  }
  binding->client().Call(std::move(request), std::move(onSuccess), std::move(onFailure));
}

// The facade's pattern: `onSuccess` writes the success line and passes the result on; a
// failure writes its line and then calls `errorCallback` when given.
template <typename R>
void Send(R request, std::function<void(typename R::Result)> onSuccess, FailureLine failureLine,
          Action errorCallback = {}) {
  SendRequest(
      std::move(request), std::move(onSuccess),
      [failureLine, errorCallback = std::move(errorCallback)](const service::ServiceError& error) {
        WriteFailure(failureLine, error);
        Notify(errorCallback);
      });
}

// An operation whose success only writes its line.
template <typename R>
void SendLogged(const R& request, std::string successLine, FailureLine failureLine) {
  Send(
      request,
      [successLine = std::move(successLine)](typename R::Result) { engine::LogInfo(successLine); },
      failureLine);
}

}  // namespace glint::facade
