#pragma once

#include <cstdint>
#include <string>

#include "api/EconomyOperations.h"
#include "api/Outcome.h"
#include "core/RequestContext.h"

namespace service {

// Changes the caller's balance of one currency by `delta` and returns the new balance, in one
// statement, so concurrent changes queue on the row rather than overwrite each other; a change
// that would go below zero is refused as InsufficientFunds, one past 2^31 - 1 as too large.
// Whether the change is the request's last statement, which the storage may commit with.
enum class BalanceChange { AmongOthers, Last };

Outcome<std::int32_t> ChangeBalance(RequestContext& ctx, const std::string& currency,
                                    std::int64_t delta,
                                    BalanceChange change = BalanceChange::AmongOthers);

// Every balance of the caller.
CurrencyAmounts Balances(RequestContext& ctx);

}  // namespace service
