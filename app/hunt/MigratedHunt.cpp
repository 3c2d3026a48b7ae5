/*
 * Copies the kept fields of a legacy record into the hunt state's own record, without checking
 * their values.
 */
#include "hunt/MigratedHunt.h"

namespace glint {

ShinyManager::UserData MigratedHunt(const GameData_1_3& record) {
  // Designated initialisers must follow the order in which UserData declares its members.
  return ShinyManager::UserData{.gameSelected = record.gameSelected,
                                .modeSelected = record.modeSelected,
                                .shinyCharm = record.shiny_charm_on,
                                .chain = record.chain,
                                .view1 = record.view1Selected,
                                .percent = record.percentage};
}

}  // namespace glint
