/*
 * Looks up the name of a game or mode and falls back to its number as text, so an unknown game 42
 * reads "42".
 */
#include "chains/ChainLabels.h"

#include "hunt/Game.h"
#include "hunt/Mode.h"
#include "hunt/ShinyManager.h"

namespace glint {

std::string GameLabel(const ShinyManager& games, int game) {
  const Game* found = games.GetGame(game);
  return found != nullptr ? found->name : std::to_string(game);
}

std::string ModeLabel(const ShinyManager& games, int game, int mode) {
  const Mode* found = games.GetMode(game, mode);
  return found != nullptr ? found->name() : std::to_string(mode);
}

}  // namespace glint
