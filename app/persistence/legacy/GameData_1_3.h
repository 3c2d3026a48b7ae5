#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/legacy/ChainData.h"
#include "persistence/legacy/GameData.h"

namespace glint {

// The root record of a format-1.3 legacy save file, with the defaults of a new object of the
// class that wrote it.
struct GameData_1_3 {
  GameData_1_3() = default;
  // Carries a first-format record over: what that format lacks takes its 1.3 default, and
  // `rated` is dropped.
  explicit GameData_1_3(GameData old);

  int chain = 0;
  int pp = 0;
  bool view1Selected = true;
  std::int64_t timeStarted = 0;
  std::int64_t timeQuit = 0;
  bool timerStarted = false;
  double secondsReduce = 0.0;
  int timeWithoutAdd = 0;
  int gameSelected = 0;
  int modeSelected = 0;
  bool shiny_charm_on = false;
  bool rated = false;
  // None when the file holds a null array; null elements are not kept.
  std::optional<std::vector<ChainData>> chains = std::vector<ChainData>{};
  int language = 0;
  bool percentage = false;
  bool sound = true;

  bool operator==(const GameData_1_3&) const = default;
};

}  // namespace glint
