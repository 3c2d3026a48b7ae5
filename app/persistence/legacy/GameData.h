#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "persistence/legacy/ChainData.h"

namespace glint {

// The root record of a first-format legacy save file, with the defaults of a new object of the
// class that wrote it.
struct GameData {
  int chain = 0;
  int pp = 0;
  bool sound = false;
  std::int64_t timeStarted = 0;
  std::int64_t timeQuit = 0;
  bool timerStarted = false;
  double secondsReduce = 0.0;
  int timeWithoutAdd = 0;
  bool view1Selected = false;
  int gameSelected = 0;
  int modeSelected = 0;
  bool shiny_charm_on = false;
  bool rated = false;
  // None when the file holds a null array; null elements are not kept.
  std::optional<std::vector<ChainData>> chains;

  bool operator==(const GameData&) const = default;
};

}  // namespace glint
