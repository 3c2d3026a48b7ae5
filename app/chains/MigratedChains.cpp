/*
 * Turns the chains of a GameData_1_3 record into ChainManager::UserData, entry by entry in the
 * same order. A missing name, date or time becomes empty text, and a method name becomes the
 * position GetModePos finds for it.
 */
#include "chains/MigratedChains.h"

namespace glint {

ChainManager::UserData MigratedChains(const GameData_1_3& record, const ShinyManager& hunt) {
  ChainManager::UserData migrated;
  // A record without a chain list gives empty user data.
  if (!record.chains) return migrated;
  migrated.chains.reserve(record.chains->size());
  for (const ChainData& old : *record.chains)
    // A null method name names no method.
    migrated.chains.push_back({.n = old.name.value_or(""),
                               .ch = old.lenght,
                               .g = old.game,
                               .m = old.mode ? hunt.GetModePos(old.game, *old.mode) : 0,
                               .d = old.date.value_or(""),
                               .t = old.time.value_or("")});
  return migrated;
}

}  // namespace glint
