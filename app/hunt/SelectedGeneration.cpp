/*
 * Looks up the generation afresh on each call, so it follows a change of game.
 */
#include "hunt/SelectedGeneration.h"

#include "hunt/ShinyManager.h"

namespace glint {

Gen SelectedGeneration() {
  const ShinyManager* hunt = ShinyManager::Instance();
  if (hunt == nullptr || hunt->game() == nullptr) return kUnknownGeneration;
  return hunt->game()->generation;
}

}  // namespace glint
