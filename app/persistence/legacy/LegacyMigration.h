#pragma once

#include "chains/ChainManager.h"
#include "hunt/ShinyManager.h"
#include "persistence/legacy/GameData_1_3.h"

// How a migrated legacy record reaches the modules: as the records they would have loaded.
namespace glint {

// The hunt state of the record; what the hunt state does not keep is dropped.
ShinyManager::UserData MigratedHunt(const GameData_1_3& record);

// One chain per legacy chain, in order, with the method's position looked up by its name among
// the methods of the chain's game (0 when no method has that very name). The total count of
// saves starts again from 0.
ChainManager::UserData MigratedChains(const GameData_1_3& record, const ShinyManager& hunt);

}  // namespace glint
