#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "hunt/Game.h"
#include "hunt/Mode.h"

namespace glint {

// Owns the authored games and their methods. Load checks everything the hunt state relies on;
// building a catalogue directly trusts the caller.
class GameCatalog {
 public:
  GameCatalog(std::vector<std::unique_ptr<Game>> games, std::vector<std::unique_ptr<Mode>> modes);

  // Reads the games file; throws ContentError naming the file and the problem.
  static GameCatalog Load(const std::filesystem::path& file);

  const std::vector<const Game*>& games() const { return gameList_; }

 private:
  std::vector<std::unique_ptr<Game>> games_;
  std::vector<std::unique_ptr<Mode>> modes_;
  std::vector<const Game*> gameList_;
};

}  // namespace glint
