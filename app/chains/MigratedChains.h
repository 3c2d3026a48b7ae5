#pragma once

#include "chains/ChainManager.h"
#include "hunt/ShinyManager.h"
#include "persistence/legacy/GameData_1_3.h"

namespace glint {

// The chains of a migrated legacy record, as the record the chain store would have loaded: one
// chain per legacy chain, in order, with the method's position looked up by its name among the
// methods of the chain's game (0 when no method has that very name). The total count of saves
// starts again from 0.
ChainManager::UserData MigratedChains(const GameData_1_3& record, const ShinyManager& hunt);

}  // namespace glint
