#pragma once

#include <string>

namespace glint {

class ShinyManager;

// The names a saved chain's game and method are shown by; the number of one no longer shipped.
std::string GameLabel(const ShinyManager& games, int game);
std::string ModeLabel(const ShinyManager& games, int game, int mode);

}  // namespace glint
