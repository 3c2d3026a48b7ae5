#pragma once

#include <string>
#include <vector>

#include "hunt/Gen.h"

namespace glint {

class Mode;

// One selectable game, authored with the app and never changed once loaded. A method is
// identified by its index in `modes` (its mode position).
struct Game {
  // The label shown for the game.
  std::string name;
  Gen generation = Gen::I;
  // Name of the game's picture.
  std::string sprite;
  // The hunting methods the game offers, in display order; owned by the game catalogue.
  std::vector<const Mode*> modes;
  int gameID = 0;
  int gamePositionOrder = 0;
};

}  // namespace glint
