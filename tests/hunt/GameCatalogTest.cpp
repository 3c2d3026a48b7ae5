/*
 * Checks how a games file becomes a catalog of games and their methods, and how a faulty one is
 * refused. Most tests write JSON text into a temporary folder, built by helpers or spelled out
 * where the JSON itself must be broken, and pass its path to GameCatalog::Load. Good files are
 * checked field by field. Bad ones must raise a ContentError, whose text is compared for the path
 * and the problem, and the last test follows that error out through the App constructor.
 */
#include "hunt/GameCatalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "App.h"
#include "GamesFile.h"
#include "TempFolder.h"
#include "content/ContentError.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/ChainMode.h"
#include "hunt/SwapMode.h"
#include "hunt/Wild.h"

namespace {

using glint::ContentError;
using glint::GameCatalog;
using glint::test::GameEntry;
using glint::test::GamesFileText;
using glint::test::MethodEntry;
using ::testing::AllOf;
using ::testing::HasSubstr;

TEST(GameCatalogTest, ReadsGamesAndMethodsInFileOrder) {
  glint::test::TempFolder folder;
  const auto file = folder.Write(
      "games.json",
      GamesFileText(
          {GameEntry("Beta", "VII", 1, 0,
                     {MethodEntry("ChainMode", {.name = "Chains", .modifiesIVs = true})}),
           GameEntry("Alpha", "V", 0, 1,
                     {MethodEntry("Wild"), MethodEntry("SwapMode", {.name = "Swaps",
                                                                    .modifiesPerecentage = false,
                                                                    .modifiesChain = true,
                                                                    .modifiesHA = true})})}));
  const GameCatalog catalog = GameCatalog::Load(file);
  ASSERT_EQ(catalog.games().size(), 2u);
  // The references point at games reached through the catalog, which therefore stays alive to the
  // end of the test.
  const glint::Game& beta = *catalog.games()[0];
  const glint::Game& alpha = *catalog.games()[1];
  EXPECT_EQ(beta.name, "Beta");
  EXPECT_EQ(beta.generation, glint::Gen::VII);
  EXPECT_EQ(beta.sprite, "game1");
  EXPECT_EQ(beta.gameID, 1);
  EXPECT_EQ(beta.gamePositionOrder, 0);
  ASSERT_EQ(beta.modes.size(), 1u);
  // The modes are held as pointers to the base class, so the cast is what shows that the class
  // name in the file chose the right type.
  EXPECT_NE(dynamic_cast<const glint::ChainMode*>(beta.modes[0]), nullptr);
  EXPECT_TRUE(beta.modes[0]->modifiesIVs());
  EXPECT_EQ(alpha.generation, glint::Gen::V);
  ASSERT_EQ(alpha.modes.size(), 2u);
  EXPECT_NE(dynamic_cast<const glint::Wild*>(alpha.modes[0]), nullptr);
  const glint::Mode& swaps = *alpha.modes[1];
  EXPECT_NE(dynamic_cast<const glint::SwapMode*>(&swaps), nullptr);
  EXPECT_EQ(swaps.name(), "Swaps");
  // The flags are set to a mix of values, and modifiesIVs is left at the helper's default, so
  // flags read from each other's keys would show up.
  EXPECT_FALSE(swaps.modifiesPerecentage());
  EXPECT_TRUE(swaps.modifiesChain());
  EXPECT_FALSE(swaps.modifiesIVs());
  EXPECT_TRUE(swaps.modifiesHA());
}

TEST(GameCatalogTest, TheShippedGamesFileLoads) {
  // This loads the real content instead of a made-up text, so an edit to that file which breaks
  // one of the loader's rules fails here.
  const GameCatalog catalog =
      GameCatalog::Load(std::filesystem::path(GLINT_CONTENT_DIR) / "games.json");
  EXPECT_FALSE(catalog.games().empty());
}

// A valid entry with one method; the cases below spoil one thing in it at a time, so that the
// expected problem is the one met.
nlohmann::json WildGame(int gameID, int position) {
  return GameEntry("Game " + std::to_string(gameID), "VI", gameID, position, {MethodEntry("Wild")});
}

struct BrokenCase {
  // Names the row in the trace when a check fails.
  const char* name;
  std::string text;
  // Only a part of the message, which also has to hold the file's path.
  const char* problem;
};

TEST(GameCatalogTest, BrokenFilesAreRefusedWithTheFileAndTheProblem) {
  nlohmann::json missingFlag = WildGame(0, 0);
  missingFlag["modes"][0].erase("modifiesHA");
  nlohmann::json textIdentity = WildGame(0, 0);
  textIdentity["gameID"] = "0";
  nlohmann::json hugeIdentity = WildGame(0, 0);
  // This is 2 to the power of 32. Cut down to 32 bits it would turn into 0, a valid identity here,
  // so the size has to be checked before the value is narrowed.
  hugeIdentity["gameID"] = 4294967296LL;
  nlohmann::json noName = WildGame(0, 0);
  noName.erase("name");
  // Identities and positions must each use the numbers from 0 to the count of games less one, once
  // each. With two games the range is 0..1, so a gameID of 2 is refused, while two positions of 1
  // are in range and fail as duplicates. Indexes in the messages count from 0: modes[1] is the
  // second method, after a valid Wild.
  const BrokenCase cases[] = {
      {"not JSON", R"({"games": [)", "is not valid JSON"},
      {"empty file", "", "is not valid JSON"},
      {"not an object", "[]", "the top level must be an object"},
      {"no games", "{}", "\"games\" is missing"},
      {"empty games", R"({"games": []})", "\"games\" must be a non-empty array"},
      {"game not an object", R"({"games": [3]})", "games[0] must be an object"},
      {"unknown class",
       GamesFileText(
           {GameEntry("Alpha", "VI", 0, 0, {MethodEntry("Wild"), MethodEntry("Teleport")})}),
       "games[0] (\"Alpha\"): modes[1]: unknown method class \"Teleport\""},
      {"no methods", GamesFileText({GameEntry("Alpha", "VI", 0, 0, {})}),
       "games[0] (\"Alpha\"): \"modes\" must be a non-empty array"},
      {"duplicate identity", GamesFileText({WildGame(0, 0), WildGame(0, 1)}),
       "\"gameID\" 0 is used by another game"},
      {"identity out of range", GamesFileText({WildGame(0, 0), WildGame(2, 1)}),
       "\"gameID\" 2 is out of range 0..1"},
      {"negative identity", GamesFileText({WildGame(-1, 0)}), "\"gameID\" -1 is out of range 0..0"},
      {"duplicate position", GamesFileText({WildGame(0, 1), WildGame(1, 1)}),
       "\"gamePositionOrder\" 1 is used by another game"},
      {"position out of range", GamesFileText({WildGame(0, 0), WildGame(1, 5)}),
       "\"gamePositionOrder\" 5 is out of range 0..1"},
      {"unknown generation",
       GamesFileText({GameEntry("Alpha", "VIII", 0, 0, {MethodEntry("Wild")})}),
       "unknown generation \"VIII\""},
      {"missing flag", GamesFileText({missingFlag}), "modes[0]: \"modifiesHA\" is missing"},
      {"identity as text", GamesFileText({textIdentity}), "\"gameID\" must be a 32-bit integer"},
      {"identity too large", GamesFileText({hugeIdentity}), "\"gameID\" must be a 32-bit integer"},
      {"no name", GamesFileText({noName}), "games[0]: \"name\" is missing"},
      {"empty method name",
       GamesFileText({GameEntry("Alpha", "VI", 0, 0, {MethodEntry("Wild", {.name = ""})})}),
       "\"name\" must not be empty"},
  };
  for (const BrokenCase& row : cases) {
    SCOPED_TRACE(row.name);
    glint::test::TempFolder folder;
    const auto file = folder.Write("games.json", row.text);
    try {
      GameCatalog::Load(file);
      // Reached only when Load returns normally. An exception of another type passes the catch
      // below and fails the test as well.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr(row.problem)));
    }
  }
}

TEST(GameCatalogTest, AMissingFileIsRefused) {
  glint::test::TempFolder folder;
  const auto file = folder.path() / "games.json";
  EXPECT_THROW(
      {
        try {
          GameCatalog::Load(file);
        } catch (const ContentError& error) {
          EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr("cannot be opened")));
          // The inner catch checks the text; throwing again lets EXPECT_THROW see the type.
          throw;
        }
      },
      ContentError);
}

TEST(GameCatalogTest, TheAppRefusesToStartOnABrokenGamesFile) {
  glint::test::TempFolder folder;
  folder.Write("games.json", R"({"games": [)");
  headless::HeadlessPlatform platform;
  // The error has to leave the constructor, so no App exists with a half-read catalog.
  EXPECT_THROW(glint::App(platform, glint::AppOptions{.contentDir = folder.path()}), ContentError);
}

}  // namespace
