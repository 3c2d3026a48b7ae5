#include "hunt/GameCatalog.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/ContentError.h"
#include "content/JsonFile.h"
#include "hunt/ModeRegistry.h"

namespace glint {

namespace {
using nlohmann::json;

constexpr std::array<std::string_view, 7> kGenerationNames{"I", "II", "III", "IV",
                                                           "V", "VI", "VII"};

// Reads one games file; every problem becomes a ContentError naming the file and the place.
class GamesFileReader {
 public:
  explicit GamesFileReader(std::filesystem::path file) : file_(std::move(file)) {}

  GameCatalog Read() {
    const json root = ReadJsonFile(file_);
    if (!root.is_object()) Fail("the top level must be an object");
    const json& list = Member(root, "games", "the file");
    if (!list.is_array() || list.empty()) Fail("\"games\" must be a non-empty array");
    for (std::size_t index = 0; index < list.size(); ++index) ReadGame(list[index], index);
    CheckIdentities(list.size());
    return GameCatalog(std::move(games_), std::move(modes_));
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, problem); }

  const json& Member(const json& object, const char* key, const std::string& where) const {
    const auto found = object.find(key);
    if (found == object.end()) Fail(where + ": \"" + key + "\" is missing");
    return *found;
  }

  std::string String(const json& object, const char* key, const std::string& where) const {
    const json& value = Member(object, key, where);
    if (!value.is_string()) Fail(where + ": \"" + key + "\" must be a string");
    return value.get<std::string>();
  }

  bool Flag(const json& object, const char* key, const std::string& where) const {
    const json& value = Member(object, key, where);
    if (!value.is_boolean()) Fail(where + ": \"" + key + "\" must be true or false");
    return value.get<bool>();
  }

  int Integer(const json& object, const char* key, const std::string& where) const {
    const json& value = Member(object, key, where);
    const bool fits = value.is_number_integer() &&
                      value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                      value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) Fail(where + ": \"" + key + "\" must be a 32-bit integer");
    return value.get<int>();
  }

  Gen Generation(const json& object, const std::string& where) const {
    const std::string name = String(object, "generation", where);
    for (std::size_t index = 0; index < kGenerationNames.size(); ++index)
      if (kGenerationNames[index] == name) return static_cast<Gen>(index);
    Fail(where + ": unknown generation \"" + name + "\" (expected I to VII)");
  }

  void ReadGame(const json& entry, std::size_t index) {
    std::string where = "games[" + std::to_string(index) + "]";
    if (!entry.is_object()) Fail(where + " must be an object");
    auto game = std::make_unique<Game>();
    game->name = String(entry, "name", where);
    where += " (\"" + game->name + "\")";
    game->generation = Generation(entry, where);
    game->sprite = String(entry, "sprite", where);
    game->gameID = Integer(entry, "gameID", where);
    game->gamePositionOrder = Integer(entry, "gamePositionOrder", where);
    const json& methods = Member(entry, "modes", where);
    if (!methods.is_array() || methods.empty())
      Fail(where + ": \"modes\" must be a non-empty array");
    for (std::size_t position = 0; position < methods.size(); ++position)
      game->modes.push_back(
          &ReadMode(methods[position], where + ": modes[" + std::to_string(position) + "]"));
    games_.push_back(std::move(game));
  }

  const Mode& ReadMode(const json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where + " must be an object");
    const std::string className = String(entry, "class", where);
    ModeSettings settings{
        .name = String(entry, "name", where),
        .modifiesPerecentage = Flag(entry, "modifiesPerecentage", where),
        .modifiesChain = Flag(entry, "modifiesChain", where),
        .modifiesIVs = Flag(entry, "modifiesIVs", where),
        .modifiesHA = Flag(entry, "modifiesHA", where),
    };
    if (settings.name.empty()) Fail(where + ": \"name\" must not be empty");
    std::unique_ptr<Mode> mode = CreateMode(className, std::move(settings));
    if (mode == nullptr) Fail(where + ": unknown method class \"" + className + "\"");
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

  template <typename Number>
  void CheckNumbering(std::size_t count, const char* key, Number number) const {
    std::vector<bool> taken(count, false);
    for (const auto& game : games_) {
      const int value = number(*game);
      const std::string where = "game \"" + game->name + "\": \"" + key + "\" ";
      if (value < 0 || static_cast<std::size_t>(value) >= count)
        Fail(where + std::to_string(value) + " is out of range 0.." + std::to_string(count - 1));
      if (taken[static_cast<std::size_t>(value)])
        Fail(where + std::to_string(value) + " is used by another game");
      taken[static_cast<std::size_t>(value)] = true;
    }
  }

  std::filesystem::path file_;
  std::vector<std::unique_ptr<Game>> games_;
  std::vector<std::unique_ptr<Mode>> modes_;
};
}  // namespace

GameCatalog::GameCatalog(std::vector<std::unique_ptr<Game>> games,
                         std::vector<std::unique_ptr<Mode>> modes)
    : games_(std::move(games)), modes_(std::move(modes)) {
  for (const auto& game : games_) gameList_.push_back(game.get());
}

GameCatalog GameCatalog::Load(const std::filesystem::path& file) {
  return GamesFileReader(file).Read();
}

}  // namespace glint
