#pragma once

#include "nrbf/Graph.h"
#include "persistence/legacy/ChainData.h"
#include "persistence/legacy/GameData.h"
#include "persistence/legacy/GameData_1_3.h"

// The legacy records held by a decoded save file. Classes and members are matched by name, so
// members of other names are skipped; a member of a known name that is missing or of another
// type, or an object of another class, throws LegacyReadError saying which; so do chains that
// would expand past what any save holds (shared references count at each use).
namespace glint {

ChainData ReadChainData(const nrbf::Object& object);
GameData ReadGameData(const nrbf::Object& object);
GameData_1_3 ReadGameData_1_3(const nrbf::Object& object);

// The root is a save record of either format.
bool HoldsSaveRecord(const nrbf::Document& document);
// A format-1.3 root as it is, a first-format root converted.
GameData_1_3 ReadAnyFormat(const nrbf::Document& document);
// A first-format root, converted; any other root is refused.
GameData_1_3 ReadFirstFormat(const nrbf::Document& document);

}  // namespace glint
