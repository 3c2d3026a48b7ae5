#pragma once

#include <string>
#include <string_view>

#include "api/Outcome.h"
#include "core/RequestContext.h"

namespace service {

// The player of the caller's title named by any of the three; the fields that are set must
// all name the same account. AccountNotFound when none does.
Outcome<std::string> FindPlayer(RequestContext& ctx, std::string_view playerId,
                                std::string_view email, std::string_view username);

// Whether the player id names an account of the caller's title.
bool PlayerExists(RequestContext& ctx, std::string_view playerId);

// The player's display name, empty when none was set.
std::string DisplayNameOf(RequestContext& ctx, std::string_view playerId);

ServiceError AccountNotFound();

}  // namespace service
