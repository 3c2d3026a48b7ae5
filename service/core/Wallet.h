#pragma once

#include <cstdint>
#include <string>

#include "api/EconomyOperations.h"
#include "api/Outcome.h"
#include "core/RequestContext.h"

namespace service {

// Changes the caller's balance of one currency by `delta` and returns the new balance. The
// balance row is locked first, so concurrent changes queue rather than overwrite each other;
// a change that would go below zero is refused as InsufficientFunds.
Outcome<std::int32_t> ChangeBalance(RequestContext& ctx, const std::string& currency,
                                    std::int64_t delta);

// Every balance of the caller.
CurrencyAmounts Balances(RequestContext& ctx);

}  // namespace service
