#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "api/PlayerDataOperations.h"

namespace glint {

// Whether the fetched cloud copy is loaded rather than the local one: it is, unless the local
// copy was saved more than 5 seconds after the newest change of any cloud entry. An empty
// cloud copy counts as changed at tick 0, so it loses to any local save; with no local save at
// all (a fresh install) the cloud copy wins.
bool CloudCopyWins(const std::map<std::string, service::UserDataEntry>& cloud,
                   std::optional<std::int64_t> localSaveTicks);

}  // namespace glint
