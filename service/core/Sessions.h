#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "api/Operations.h"
#include "core/RequestContext.h"

namespace service {

// Records the sign-in on the account of the player that `playerIdSql` names (an SQL
// expression whose `?`s take `params`) and starts its session from the caller's address;
// AccountNotFound when it names none. A player keeps at most the configured number of live
// sessions: the oldest end first.
Outcome<SignInResult> StartSessionOf(RequestContext& ctx, std::string_view playerIdSql,
                                     std::vector<SqlValue> params, bool newlyCreated);
Outcome<SignInResult> StartSession(RequestContext& ctx, const std::string& playerId,
                                   bool newlyCreated);

// Whether the player holds a live session signed in from the caller's address.
bool SignedInFrom(RequestContext& ctx, const std::string& playerId);

}  // namespace service
