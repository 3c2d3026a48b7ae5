#pragma once

#include "hunt/ShinyManager.h"
#include "persistence/legacy/GameData_1_3.h"

namespace glint {

// The hunt state of a migrated legacy record, as the record the hunt state would have loaded;
// what the hunt state does not keep is dropped.
ShinyManager::UserData MigratedHunt(const GameData_1_3& record);

}  // namespace glint
