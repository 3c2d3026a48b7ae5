#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "api/Operations.h"
#include "content/TitleContent.h"
#include "core/Service.h"

namespace service::test {

// A way to reach one running service: send one operation and get its answer. The conformance
// cases see nothing else, so they run unchanged over any transport and storage.
class ServiceEndpoint {
 public:
  virtual ~ServiceEndpoint() = default;

  virtual Outcome<AnyResult> Send(const AnyRequest& request, std::string_view ticket) = 0;
  // The operator's loading of a title's content.
  virtual void LoadContent(const TitleContent& content) = 0;
  // Moves the service's clock on, so expiry is tested without waiting.
  virtual void AdvanceClock(std::chrono::milliseconds by) = 0;

  template <typename R>
  Outcome<typename R::Result> Call(const R& request, std::string_view ticket = {}) {
    Outcome<AnyResult> outcome = Send(AnyRequest(request), ticket);
    if (!outcome) return outcome.error();
    return std::get<AlternativeIndex<R, AnyRequest>()>(std::move(outcome.value()));
  }
};

}  // namespace service::test
