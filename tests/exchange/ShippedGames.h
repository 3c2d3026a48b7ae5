#pragma once

#include <filesystem>

#include "hunt/GameCatalog.h"
#include "hunt/ShinyManager.h"

namespace glint::test {

// The shipped games and methods, which an archive is checked against.
inline const ShinyManager& ShippedGames() {
  static const ShinyManager games(
      GameCatalog::Load(std::filesystem::path(GLINT_CONTENT_DIR) / "games.json"));
  return games;
}

}  // namespace glint::test
