#include "core/Handlers.h"
#include "core/Validation.h"
#include "core/Wallet.h"

namespace service {

template <CurrencyChange Change>
Outcome<CurrencyChangeResult> Handle(RequestContext& ctx,
                                     const ChangeVirtualCurrencyRequest<Change>& request) {
  if (auto refusal = RequireCurrencyCode(request.virtualCurrency)) return *refusal;
  if (auto refusal = RequirePositive("amount", request.amount)) return *refusal;
  const std::int32_t delta = Change == CurrencyChange::Add ? request.amount : -request.amount;
  const auto balance = ChangeBalance(ctx, request.virtualCurrency, delta, BalanceChange::Last);
  if (!balance) return balance.error();
  return CurrencyChangeResult{request.virtualCurrency, balance.value(), delta};
}

// The template body is visible only here, so other sources link against these two instantiations.
template Outcome<CurrencyChangeResult> Handle(RequestContext&,
                                              const AddUserVirtualCurrencyRequest&);
template Outcome<CurrencyChangeResult> Handle(RequestContext&,
                                              const SubtractUserVirtualCurrencyRequest&);

}  // namespace service
