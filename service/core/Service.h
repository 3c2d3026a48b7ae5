#pragma once

#include <string_view>
#include <variant>

#include "api/Operations.h"
#include "core/ServiceLog.h"
#include "core/ServiceSettings.h"
#include "security/PasswordHasher.h"
#include "storage/Storage.h"

namespace service {

// The backend service: one typed request and the caller's ticket in, one typed result or an
// error out. It keeps no state between requests, so any number of them may run at once, on
// any number of servers over one storage.
class Service {
 public:
  // The storage and the log must outlive the service.
  Service(Storage& storage, ServiceSettings settings, const ServiceLog& log);

  // The result sits at the same position in AnyResult as the request in AnyRequest.
  Outcome<AnyResult> Handle(const AnyRequest& request, std::string_view ticket) const;

  template <typename R>
  Outcome<typename R::Result> Call(const R& request, std::string_view ticket = {}) const {
    Outcome<AnyResult> outcome = Handle(AnyRequest(request), ticket);
    if (!outcome) return outcome.error();
    return std::get<AlternativeIndex<R, AnyRequest>()>(std::move(outcome.value()));
  }

 private:
  template <typename R>
  Outcome<typename R::Result> Serve(const R& request, std::string_view ticket) const;

  Storage& storage_;
  const ServiceSettings settings_;
  const ServiceLog& log_;
  const PasswordHasher passwords_;
};

}  // namespace service
