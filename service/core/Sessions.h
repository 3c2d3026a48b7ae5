#pragma once

#include <string>

#include "api/Operations.h"
#include "core/RequestContext.h"

namespace service {

// Records the sign-in on the account and starts its session from the caller's address. A
// player keeps at most the configured number of live sessions: the oldest end first.
SignInResult StartSession(RequestContext& ctx, const std::string& playerId, bool newlyCreated);

// Whether the player holds a live session signed in from the caller's address.
bool SignedInFrom(RequestContext& ctx, const std::string& playerId);

}  // namespace service
