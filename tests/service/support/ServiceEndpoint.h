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
// Where requests come from unless a case names another address. Any address of 127.0.0.0/8
// works for every endpoint: over HTTP the client sends from it.
inline constexpr std::string_view kClientAddress = "127.0.0.1";

class ServiceEndpoint {
 public:
  virtual ~ServiceEndpoint() = default;

  virtual Outcome<AnyResult> Send(const AnyRequest& request, std::string_view ticket,
                                  std::string_view clientAddress) = 0;
  Outcome<AnyResult> Send(const AnyRequest& request, std::string_view ticket) {
    return Send(request, ticket, kClientAddress);
  }
  // The operator's loading of a title's content.
  virtual void LoadContent(const TitleContent& content) = 0;
  // Moves the service's clock on, so expiry is tested without waiting.
  virtual void AdvanceClock(std::chrono::milliseconds by) = 0;

  template <typename R>
  Outcome<typename R::Result> Call(const R& request, std::string_view ticket = {}) {
    return CallFrom(kClientAddress, request, ticket);
  }

  template <typename R>
  Outcome<typename R::Result> CallFrom(std::string_view clientAddress, const R& request,
                                       std::string_view ticket = {}) {
    Outcome<AnyResult> outcome = Send(AnyRequest(request), ticket, clientAddress);
    if (!outcome) return outcome.error();
    return std::get<AlternativeIndex<R, AnyRequest>()>(std::move(outcome.value()));
  }
};

}  // namespace service::test
