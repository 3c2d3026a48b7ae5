/*
 * Takes a request from the AnyRequest variant to its handler and the answer back. Handle unpacks
 * the type and notes the origin, Serve picks the route at compile time, and Transact runs the work
 * in one storage transaction, resolving the session first where the request needs one. Password
 * requests take two transactions with the hashing between them, so neither is held open while a
 * password is hashed.
 */
#include "core/Service.h"

#include <sodium.h>

#include <optional>
#include <stdexcept>

#include "core/Handlers.h"
#include "core/PasswordSignIn.h"
#include "security/SessionTickets.h"

namespace service {
namespace {

std::shared_ptr<const PasswordHasher> HasherFor(const ServiceSettings& settings) {
  if (settings.passwordHasher) return settings.passwordHasher;
  return std::make_shared<const PasswordHasher>(settings.passwordCost);
}

template <typename R>
constexpr bool kPasswordSignIn =
    std::is_same_v<R, LoginWithEmailRequest> || std::is_same_v<R, LoginWithUsernameRequest>;

}  // namespace

// The hasher and hashing_ are built from settings_, not from the parameter, which has been moved
// from by then. This needs settings_ to be declared before them in the class, as members are
// initialised in that order.
Service::Service(Storage& storage, ServiceSettings settings, const ServiceLog& log)
    : storage_(storage),
      settings_(std::move(settings)),
      log_(log),
      passwords_(HasherFor(settings_)),
      hashing_(settings_.passwordHashers) {
  // sodium_init returns 1 when the library is already running, so only a negative result is a
  // failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

template <typename T, typename Work>
Outcome<T> Service::Transact(Access access, Caller caller, const Origin& origin,
                             const Work& work) const {
  // Lives outside the lambda because Run reports only whether the transaction was stored. It stays
  // empty if the work never produced an answer.
  std::optional<Outcome<T>> outcome;
  const bool stored = storage_.Run(access, [&](Transaction& tx) {
    RequestContext ctx{.tx = tx,
                       .settings = settings_,
                       .log = log_,
                       .now = origin.now,
                       .clientAddress = std::string(origin.clientAddress)};
    if (caller == Caller::SignedIn) {
      // The ticket is resolved in the same transaction as the work. Without a session the work
      // never runs.
      const auto session = SessionTickets::Resolve(tx, origin.ticket, origin.now);
      if (!session) {
        outcome.emplace(session.error());
        return TransactionEnd::Rollback;
      }
      ctx.titleId = session.value().titleId;
      ctx.playerId = session.value().playerId;
    }
    outcome.emplace(work(ctx));
    // A refusal normally undoes its writes; with keepChangesOnError they are committed and the
    // caller still gets the error.
    return outcome->ok() || ctx.keepChangesOnError ? TransactionEnd::Commit
                                                   : TransactionEnd::Rollback;
  });
  // When storage fails, even a successful answer is dropped, since it would describe changes that
  // were not kept.
  if (!stored || !outcome) {
    log_.Error(std::string(origin.operation) + " failed in storage; nothing of it was kept");
    return Fail(ErrorCode::StorageFailure, "The service could not complete the request; try again");
  }
  return *std::move(outcome);
}

// The first transaction commits the attempt as a wrong password before the check, so parallel
// attempts are each counted and an interrupted one stays counted. Only a match opens the second,
// which clears the counts and starts the session.
template <typename R>
Outcome<SignInResult> Service::SignInWithPassword(const R& request, const Origin& origin) const {
  const auto attempt = Transact<PasswordAttempt>(
      Access::Write, Caller::Anyone, origin,
      [&](RequestContext& ctx) { return BeginPasswordSignIn(ctx, request); });
  if (!attempt) return attempt.error();
  const PasswordAttempt& counted = attempt.value();
  const bool matches = hashing_.Run([&] {
    // An unknown name also goes through the hasher and ends in the same wrongPassword answer as a
    // known name with a bad password.
    if (counted.playerId.empty()) {
      passwords_->CheckAgainstNothing(request.password);
      return false;
    }
    return passwords_->Matches(request.password, counted.passwordHash);
  });
  // A wrong password was counted by the first transaction; nothing is left to store.
  if (!matches) return counted.wrongPassword;
  // This context starts without a title, so FinishPasswordSignIn takes it from the attempt. The
  // origin is reused, so both transactions work with the same time.
  return Transact<SignInResult>(Access::Write, Caller::Anyone, origin, [&](RequestContext& ctx) {
    return FinishPasswordSignIn(ctx, counted);
  });
}

Outcome<AddUsernamePasswordRequest::Result> Service::AddPassword(
    const AddUsernamePasswordRequest& request, const Origin& origin) const {
  // A read transaction refuses an unfit request before the hashing is spent on it. It ends before
  // the hash is made, and the write below resolves its caller anew.
  const auto fit = Transact<Done>(Access::Read, AddUsernamePasswordRequest::kCaller, origin,
                                  [&](RequestContext& ctx) -> Outcome<Done> {
                                    if (auto refusal = CheckNewPassword(ctx, request)) {
                                      return *refusal;
                                    }
                                    return Done{};
                                  });
  if (!fit) return fit.error();
  const auto hash = hashing_.Run([&] { return passwords_->Hash(request.password); });
  if (!hash) {
    log_.Error("Password hashing ran out of memory; the password was not added");
    return Fail(ErrorCode::StorageFailure, "The password could not be stored; try again");
  }
  return Transact<AddUsernamePasswordRequest::Result>(
      AddUsernamePasswordRequest::kAccess, AddUsernamePasswordRequest::kCaller, origin,
      [&](RequestContext& ctx) { return service::Handle(ctx, request, *hash); });
}

template <typename R>
Outcome<typename R::Result> Service::Serve(const R& request, const Origin& origin) const {
  // The branches not taken are never instantiated, so password requests need no two-argument
  // Handle.
  if constexpr (kPasswordSignIn<R>) {
    return SignInWithPassword(request, origin);
  } else if constexpr (std::is_same_v<R, AddUsernamePasswordRequest>) {
    return AddPassword(request, origin);
  } else {
    return Transact<typename R::Result>(R::kAccess, R::kCaller, origin, [&](RequestContext& ctx) {
      // The namespace is spelled out because a plain Handle would find the member function
      // instead.
      return service::Handle(ctx, request);
    });
  }
}

Outcome<AnyResult> Service::Handle(const AnyRequest& request, std::string_view ticket,
                                   std::string_view clientAddress) const {
  return std::visit(
      [&](const auto& typed) -> Outcome<AnyResult> {
        using R = std::decay_t<decltype(typed)>;
        // The clock is read once per request, so all its steps agree on the time.
        const Origin origin{R::kOperation, ticket, clientAddress, settings_.clock()};
        auto outcome = Serve(typed, origin);
        if (!outcome) return outcome.error();
        // The result is placed by the request's position, so AnyResult must keep the order of
        // AnyRequest. The type alone would not do, as both password sign-ins give a SignInResult.
        return AnyResult(std::in_place_index<AlternativeIndex<R, AnyRequest>()>,
                         std::move(outcome.value()));
      },
      request);
}

}  // namespace service
