/*
 * Composes the text of a games file from small JSON pieces: method entries go into game entries,
 * and these go into the list that is turned into text. Two ready-made files build on these
 * helpers, so tests can boot an app without writing JSON by hand.
 */
#include "GamesFile.h"

#include <utility>

namespace glint::test {

nlohmann::json MethodEntry(std::string_view className, const ModeSettings& settings) {
  // Each inner pair begins with a string, which makes nlohmann::json build an object rather than
  // an array. The keys repeat the spelling of the settings fields.
  return {{"class", className},
          {"name", settings.name},
          {"modifiesPerecentage", settings.modifiesPerecentage},
          {"modifiesChain", settings.modifiesChain},
          {"modifiesIVs", settings.modifiesIVs},
          {"modifiesHA", settings.modifiesHA}};
}

nlohmann::json MethodEntry(std::string_view className) {
  return MethodEntry(className, ModeSettings{.name = std::string(className)});
}

nlohmann::json GameEntry(std::string_view name, std::string_view generation, int gameID,
                         int gamePositionOrder, std::vector<nlohmann::json> modes) {
  return {{"name", name},
          {"generation", generation},
          {"sprite", "game" + std::to_string(gameID)},
          {"gameID", gameID},
          {"gamePositionOrder", gamePositionOrder},
          {"modes", std::move(modes)}};
}

std::string GamesFileText(std::vector<nlohmann::json> games) {
  return nlohmann::json{{"games", std::move(games)}}.dump(2);
}

std::string OneGamePerGeneration() {
  const char* generations[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
  std::vector<nlohmann::json> games;
  // The index serves as identity and as position, so 0 is generation "I" and 6 is "VII".
  for (int id = 0; id < 7; ++id)
    games.push_back(GameEntry(std::string("Gen ") + generations[id], generations[id], id, id,
                              {MethodEntry("Wild")}));
  return GamesFileText(std::move(games));
}

// "Swaps" and "Plain swaps" share a class and differ in modifiesChain, which lets tests isolate
// that flag.
std::string ThreeGames() {
  return GamesFileText({
      GameEntry(
          "Alpha", "VI", 0, 0,
          {MethodEntry("Wild"), MethodEntry("SwapMode", {.name = "Swaps", .modifiesChain = true}),
           MethodEntry("ChainMode", {.name = "Chains", .modifiesIVs = true})}),
      GameEntry("Beta", "VII", 1, 2,
                {MethodEntry("Wild"), MethodEntry("SwapMode", {.name = "Plain swaps"})}),
      GameEntry("Gamma", "I", 2, 1, {MethodEntry("ResetMode", {.name = "Soft Reset"})}),
  });
}

}  // namespace glint::test
