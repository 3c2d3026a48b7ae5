/*
 * Carries each request through one storage transaction, from the caller's ticket to the handler's
 * outcome. Handle unpacks the request variant, Serve resolves the session and calls the matching
 * handler, and the outcome decides between commit and rollback.
 */
#include "core/Service.h"

#include <sodium.h>

#include <optional>
#include <stdexcept>

#include "core/Handlers.h"
#include "security/SessionTickets.h"

namespace service {

// passwords_ is built from settings_, not from the moved-from parameter, so settings_ must stay
// declared before it.
Service::Service(Storage& storage, ServiceSettings settings, const ServiceLog& log)
    : storage_(storage),
      settings_(std::move(settings)),
      log_(log),
      passwords_(settings_.passwordCost) {
  // libsodium returns 1 when it is already initialised, so a second Service starts normally.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

template <typename R>
Outcome<typename R::Result> Service::Serve(const R& request, std::string_view ticket) const {
  const Timestamp now = settings_.clock();
  std::optional<Outcome<typename R::Result>> outcome;
  const bool stored = storage_.Run(R::kAccess, [&](Transaction& tx) {
    RequestContext ctx{tx, settings_, log_, passwords_, now, {}, {}, false};
    // For other requests the title and player stay empty here; the sign-in handlers fill in the
    // title themselves.
    if constexpr (R::kCaller == Caller::SignedIn) {
      const auto session = SessionTickets::Resolve(tx, ticket, now);
      if (!session) {
        outcome.emplace(session.error());
        return TransactionEnd::Rollback;
      }
      ctx.titleId = session.value().titleId;
      ctx.playerId = session.value().playerId;
    }
    outcome.emplace(service::Handle(ctx, request));
    return outcome->ok() || ctx.keepChangesOnError ? TransactionEnd::Commit
                                                   : TransactionEnd::Rollback;
  });
  // A failed commit overrides even a successful outcome, because its changes were not stored.
  if (!stored || !outcome) {
    log_.Error(std::string(R::kOperation) + " failed in storage; nothing of it was kept");
    return Fail(ErrorCode::StorageFailure, "The service could not complete the request; try again");
  }
  return *std::move(outcome);
}

Outcome<AnyResult> Service::Handle(const AnyRequest& request, std::string_view ticket) const {
  return std::visit(
      [&](const auto& typed) -> Outcome<AnyResult> {
        using R = std::decay_t<decltype(typed)>;
        auto outcome = Serve(typed, ticket);
        if (!outcome) return outcome.error();
        // Chosen by position because several requests share a result type, such as SignInResult,
        // which would make a choice by type ambiguous.
        return AnyResult(std::in_place_index<AlternativeIndex<R, AnyRequest>()>,
                         std::move(outcome.value()));
      },
      request);
}

}  // namespace service
