/*
 * Turns the games file into a checked GameCatalog. Load runs a reader that makes a Game from each
 * entry, builds the game's methods through CreateMode, and checks the numbering once the whole
 * list is in. The reader keeps games and methods in two owning vectors, while a Game only points
 * at its methods, so both vectors must move into the catalogue together. A problem is reported
 * through ContentFields with the place where it was found, and no partly read catalogue is
 * returned.
 */
#include "hunt/GameCatalog.h"

#include <array>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentFields.h"
#include "hunt/ModeRegistry.h"

namespace glint {

namespace {
using nlohmann::json;

// The position is the Gen value: "IV" sits at index 3, which is Gen::IV. Keep the order in step
// with the enum.
constexpr std::array<std::string_view, 7> kGenerationNames{"I", "II", "III", "IV",
                                                           "V", "VI", "VII"};

// Reads one games file; every problem becomes a ContentError naming the file and the place.
class GamesFileReader {
 public:
  explicit GamesFileReader(std::filesystem::path file) : fields_(std::move(file)) {}

  // Good for one call per reader, since it moves the collected games and methods out.
  GameCatalog Read() {
    const json root = fields_.ReadRoot();
    const json& list = fields_.List(root, "games", "the file", /*nonEmpty=*/true);
    for (std::size_t index = 0; index < list.size(); ++index) ReadGame(list[index], index);
    CheckIdentities(list.size());
    // Moving the vectors moves only the owning pointers. The Mode objects stay where they are, so
    // the pointers inside each Game remain valid.
    return GameCatalog(std::move(games_), std::move(modes_));
  }

 private:
  Gen Generation(const json& object, const std::string& where) const {
    const std::string name = fields_.Text(object, "generation", where);
    for (std::size_t index = 0; index < kGenerationNames.size(); ++index)
      if (kGenerationNames[index] == name) return static_cast<Gen>(index);
    // Relied on not to return, as no value follows it.
    fields_.Fail(where + ": unknown generation \"" + name + "\" (expected I to VII)");
  }

  void ReadGame(const json& entry, std::size_t index) {
    // The index counts from 0, so the fourth entry is games[3]. The name joins the place as soon
    // as it is read, which makes later messages easier to match to the file.
    std::string where = "games[" + std::to_string(index) + "]";
    fields_.RequireObject(entry, where);
    auto game = std::make_unique<Game>();
    game->name = fields_.Text(entry, "name", where);
    where += " (\"" + game->name + "\")";
    game->generation = Generation(entry, where);
    game->sprite = fields_.Text(entry, "sprite", where);
    game->gameID = fields_.Integer(entry, "gameID", where);
    game->gamePositionOrder = fields_.Integer(entry, "gamePositionOrder", where);
    const json& methods = fields_.List(entry, "modes", where, /*nonEmpty=*/true);
    for (std::size_t position = 0; position < methods.size(); ++position)
      game->modes.push_back(
          &ReadMode(methods[position], where + ": modes[" + std::to_string(position) + "]"));
    games_.push_back(std::move(game));
  }

  // Stores the new method in modes_ and returns a reference that survives later growth of the
  // vector, because the vector holds pointers and not the methods themselves.
  const Mode& ReadMode(const json& entry, const std::string& where) {
    fields_.RequireObject(entry, where);
    const std::string className = fields_.Text(entry, "class", where);
    ModeSettings settings{
        .name = fields_.Text(entry, "name", where),
        .modifiesPerecentage = fields_.Flag(entry, "modifiesPerecentage", where),
        .modifiesChain = fields_.Flag(entry, "modifiesChain", where),
        .modifiesIVs = fields_.Flag(entry, "modifiesIVs", where),
        .modifiesHA = fields_.Flag(entry, "modifiesHA", where),
    };
    // Checked before the move below, which takes the name out of settings.
    if (settings.name.empty()) fields_.Fail(where + ": \"name\" must not be empty");
    std::unique_ptr<Mode> mode = CreateMode(className, std::move(settings));
    if (mode == nullptr) fields_.Fail(where + ": unknown method class \"" + className + "\"");
    modes_.push_back(std::move(mode));
    return *modes_.back();
  }

  // The hunt state looks games up by identity and cycles them by position: both must number
  // the games 0 to count - 1, each once.
  void CheckIdentities(std::size_t count) const {
    CheckNumbering(count, "gameID", [](const Game& game) { return game.gameID; });
    CheckNumbering(count, "gamePositionOrder",
                   [](const Game& game) { return game.gamePositionOrder; });
  }

  // With count games, values within 0..count - 1 and no repeats, no number can be left out, so
  // gaps need no check of their own. For three games, 0, 2, 1 passes, 0, 1, 3 fails the range and
  // 0, 1, 1 fails as a repeat.
  template <typename Number>
  void CheckNumbering(std::size_t count, const char* key, Number number) const {
    std::vector<bool> taken(count, false);
    for (const auto& game : games_) {
      const int value = number(*game);
      const std::string where = "game \"" + game->name + "\": \"" + key + "\" ";
      // Has to come before the value indexes taken, which does no bounds check.
      if (value < 0 || static_cast<std::size_t>(value) >= count)
        fields_.Fail(where + std::to_string(value) + " is out of range 0.." +
                     std::to_string(count - 1));
      if (taken[static_cast<std::size_t>(value)])
        fields_.Fail(where + std::to_string(value) + " is used by another game");
      taken[static_cast<std::size_t>(value)] = true;
    }
  }

  ContentFields fields_;
  std::vector<std::unique_ptr<Game>> games_;
  std::vector<std::unique_ptr<Mode>> modes_;
};
}  // namespace

GameCatalog::GameCatalog(std::vector<std::unique_ptr<Game>> games,
                         std::vector<std::unique_ptr<Mode>> modes)
    : games_(std::move(games)), modes_(std::move(modes)) {
  // Reads the member, because the parameter has already been moved from. The list keeps the file's
  // order, not gamePositionOrder.
  for (const auto& game : games_) gameList_.push_back(game.get());
}

GameCatalog GameCatalog::Load(const std::filesystem::path& file) {
  return GamesFileReader(file).Read();
}

}  // namespace glint
