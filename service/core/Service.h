#pragma once

#include <memory>
#include <string_view>
#include <variant>

#include "api/Operations.h"
#include "core/RequestContext.h"
#include "core/ServiceLog.h"
#include "core/ServiceSettings.h"
#include "security/HashingSlots.h"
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

  // The result sits at the same position in AnyResult as the request in AnyRequest. The client
  // address (empty when the caller is this process) is what sign-ins and new accounts are
  // throttled by.
  Outcome<AnyResult> Handle(const AnyRequest& request, std::string_view ticket,
                            std::string_view clientAddress = {}) const;

  template <typename R>
  Outcome<typename R::Result> Call(const R& request, std::string_view ticket = {}) const {
    Outcome<AnyResult> outcome = Handle(AnyRequest(request), ticket);
    if (!outcome) return outcome.error();
    return std::get<AlternativeIndex<R, AnyRequest>()>(std::move(outcome.value()));
  }

 private:
  struct Origin {
    std::string_view operation;
    std::string_view ticket;
    std::string_view clientAddress;
    Timestamp now;
  };

  template <typename R>
  Outcome<typename R::Result> Serve(const R& request, const Origin& origin) const;
  // A password sign-in counts the attempt in one transaction, checks the password in none and
  // starts the session in a second one.
  template <typename R>
  Outcome<SignInResult> SignInWithPassword(const R& request, const Origin& origin) const;
  // Adding one checks it in a transaction, hashes it in none and stores it in a second one.
  Outcome<AddUsernamePasswordRequest::Result> AddPassword(const AddUsernamePasswordRequest& request,
                                                          const Origin& origin) const;
  // Runs `work` in one transaction of the storage, with the caller's session resolved first
  // when `caller` needs one; the changes are kept when it succeeds or asks for them.
  template <typename T, typename Work>
  Outcome<T> Transact(Access access, Caller caller, const Origin& origin, const Work& work) const;

  Storage& storage_;
  const ServiceSettings settings_;
  const ServiceLog& log_;
  const std::shared_ptr<const PasswordHasher> passwords_;
  mutable HashingSlots hashing_;
};

}  // namespace service
