// A migrated legacy record turned into the records the hunt state and the chain store load.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "GamesFile.h"
#include "TempFolder.h"
#include "chains/MigratedChains.h"
#include "hunt/GameCatalog.h"
#include "hunt/MigratedHunt.h"

namespace {

using namespace glint;
using namespace glint::test;

// Game 0 has two methods of one name; game 1 has a method that game 0 lacks.
ShinyManager HuntOverTwoGames() {
  TempFolder content;
  // Positions count from 0 within each game. Game 0 has Wild 0, Masuda 1, Radar 2 and Masuda 3;
  // game 1 has Wild 0 and Soft Reset 1. The tests below expect these numbers.
  const auto file = content.Write(
      "games.json",
      GamesFileText(
          {GameEntry("Zero", "IV", 0, 0,
                     {MethodEntry("Wild"), MethodEntry("MasudaMode", {.name = "Masuda"}),
                      MethodEntry("RadarMode", {.name = "Radar"}),
                      MethodEntry("MasudaMode", {.name = "Masuda"})}),
           GameEntry("One", "V", 1, 1,
                     {MethodEntry("Wild"), MethodEntry("ResetMode", {.name = "Soft Reset"})})}));
  return ShinyManager(GameCatalog::Load(file));
}

TEST(MigratedRecords, TheHuntTakesSelectionCounterCharmAndViews) {
  GameData_1_3 record;
  record.gameSelected = 5;
  record.modeSelected = 1;
  record.chain = 12345;
  record.pp = 9;
  record.shiny_charm_on = true;
  record.view1Selected = false;
  record.percentage = true;
  // Takes the record alone, without a catalogue, so the selected game and method are carried over
  // without being checked against the games there are.
  const ShinyManager::UserData hunt = MigratedHunt(record);
  EXPECT_EQ(hunt.gameSelected, 5);
  EXPECT_EQ(hunt.modeSelected, 1);
  // Not clamped here: the first counter operation does that.
  EXPECT_EQ(hunt.chain, 12345);
  EXPECT_TRUE(hunt.shinyCharm);
  EXPECT_FALSE(hunt.view1);
  EXPECT_TRUE(hunt.percent);
}

TEST(MigratedRecords, EachChainFindsItsMethodByExactName) {
  const ShinyManager hunt = HuntOverTwoGames();
  // `position` is the index expected in the game's method list, 0 where no method matches.
  struct Case {
    int game;
    std::optional<std::string> mode;
    int position;
  };
  // "Masuda" stands at positions 1 and 3 of game 0, and the first one wins. The names that differ
  // in case or by a trailing space find nothing and give 0. So do a method that only the other
  // game has, a game that does not exist, and a null or empty name.
  const Case cases[] = {
      {0, "Wild", 0},       {0, "Masuda", 1},  {0, "Radar", 2},  {1, "Soft Reset", 1},
      {0, "masuda", 0},     {0, "Masuda ", 0}, {1, "Masuda", 0}, {42, "Masuda", 0},
      {0, std::nullopt, 0}, {0, "", 0},
  };
  GameData_1_3 record;
  // The optional must hold a vector before anything can be added to it.
  record.chains.emplace();
  for (const Case& c : cases)
    record.chains->push_back(
        {.name = "n", .lenght = 1, .game = c.game, .mode = c.mode, .time = "", .date = ""});
  const ChainManager::UserData migrated = MigratedChains(record, hunt);
  // Fatal, since the loop below indexes the result by the position of each case. Unknown games and
  // methods must not drop a chain.
  ASSERT_EQ(migrated.chains.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE("game " + std::to_string(cases[i].game) + ", method " +
                 cases[i].mode.value_or("(null)"));
    // The game number is kept even when there is no such game: 42 stays 42, and only the method
    // falls back to 0.
    EXPECT_EQ(migrated.chains[i].g, cases[i].game);
    EXPECT_EQ(migrated.chains[i].m, cases[i].position);
  }
}

TEST(MigratedRecords, ChainsKeepTheirOrderAndValuesAndNullTextsBecomeEmpty) {
  const ShinyManager hunt = HuntOverTwoGames();
  GameData_1_3 record;
  // The first chain has every member filled in. The second has its three optional texts null and a
  // negative count, while its method name is still there to be looked up.
  record.chains = {{.name = "First",
                    .lenght = 40,
                    .game = 1,
                    .mode = "Soft Reset",
                    .time = "01:02:05",
                    .date = "1/3/2027 9:15 AM"},
                   {.name = std::nullopt,
                    .lenght = -1,
                    .game = 0,
                    .mode = "Radar",
                    .time = std::nullopt,
                    .date = std::nullopt}};
  const ChainManager::UserData migrated = MigratedChains(record, hunt);
  ASSERT_EQ(migrated.chains.size(), 2u);
  const auto& first = migrated.chains[0];
  EXPECT_EQ(first.n, "First");
  EXPECT_EQ(first.ch, 40);
  EXPECT_EQ(first.g, 1);
  EXPECT_EQ(first.m, 1);
  // The record lists the time before the date, and both are plain texts, so the compiler would not
  // notice them swapped; these two values would.
  EXPECT_EQ(first.d, "1/3/2027 9:15 AM");
  EXPECT_EQ(first.t, "01:02:05");
  const auto& second = migrated.chains[1];
  EXPECT_EQ(second.n, "");
  // A negative count is carried over as it stands, neither refused nor raised to zero.
  EXPECT_EQ(second.ch, -1);
  EXPECT_EQ(second.m, 2);
  EXPECT_EQ(second.d, "");
  EXPECT_EQ(second.t, "");
  // Stays 0 with two chains in the list, so it must not be filled from the list's size.
  EXPECT_EQ(migrated.numChains, 0);
}

TEST(MigratedRecords, ANullChainArrayGivesNoChains) {
  GameData_1_3 record;
  record.chains.reset();
  // A null array and an empty one end up the same here; the difference that reading preserves is
  // not carried into the chain store. The temporary hunt lives until the end of the whole
  // expression, long enough for the call.
  EXPECT_TRUE(MigratedChains(record, HuntOverTwoGames()).chains.empty());
}

}  // namespace
