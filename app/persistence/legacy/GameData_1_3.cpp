#include "persistence/legacy/GameData_1_3.h"

#include <utility>

namespace glint {

GameData_1_3::GameData_1_3(GameData old)
    : chain(old.chain),
      pp(old.pp),
      view1Selected(old.view1Selected),
      timeStarted(old.timeStarted),
      timeQuit(old.timeQuit),
      timerStarted(old.timerStarted),
      secondsReduce(old.secondsReduce),
      timeWithoutAdd(old.timeWithoutAdd),
      gameSelected(old.gameSelected),
      modeSelected(old.modeSelected),
      shiny_charm_on(old.shiny_charm_on),
      rated(false),
      // The old record is used up, so its array moves over rather than being copied.
      chains(std::move(old.chains)),
      language(0),
      percentage(false),
      sound(old.sound) {}

}  // namespace glint
