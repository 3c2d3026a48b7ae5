/*
 * Checks how the hunt manager moves between games and methods, what it refuses and how it looks
 * them up. The ordinary cases run on the app's own manager over the three-game file. A fixture
 * builds a second manager over a catalogue made by hand, to reach states the file does not give:
 * an identity without a game, a null method and no current game. Refusals are checked from three
 * sides: the error log, the absence of events and the unchanged selection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GamesFile.h"
#include "HuntApp.h"
#include "HuntJournal.h"
#include "hunt/GameCatalog.h"
#include "hunt/ShinyManager.h"
#include "hunt/Wild.h"

namespace {

using glint::ShinyManager;
using glint::test::HuntApp;
using glint::test::HuntJournal;
using glint::test::ThreeGames;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Needs both a current game and a current method, since it dereferences them without a check.
std::string Selected(const ShinyManager& hunt) {
  return hunt.game()->name + " / " + hunt.mode()->name();
}

// The positions are Alpha 0, Gamma 1 and Beta 2, so the visit order differs from the identities.
// Starting on Alpha's third method shows that the method goes back to the first: the round ends on
// "Alpha / Wild", not on "Alpha / Chains".
TEST(ShinyManagerSelectionTest, NextGameFollowsThePositionOrderAndWraps) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  hunt.ChangeMode(2);
  std::vector<std::string> visited;
  for (int step = 0; step < 3; ++step) {
    hunt.ChangeNextGame();
    visited.push_back(Selected(hunt));
  }
  EXPECT_THAT(visited, ElementsAre("Gamma / Soft Reset", "Beta / Wild", "Alpha / Wild"));
}

TEST(ShinyManagerSelectionTest, NextModeWrapsToTheFirst) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  std::vector<int> visited;
  for (int step = 0; step < 3; ++step) {
    hunt.ChangeNextMode();
    visited.push_back(hunt.modeSelected());
  }
  EXPECT_THAT(visited, ElementsAre(1, 2, 0));
}

TEST(ShinyManagerSelectionTest, ChangingGameKeepsTheCounters) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  hunt.SetChain(12);
  hunt.SetPP(3);
  hunt.ChangeGame(2);
  hunt.ChangeNextMode();
  EXPECT_EQ(hunt.chain(), 12);
  EXPECT_EQ(hunt.pp(), 3);
}

struct RefusedCase {
  const char* name;
  // A pointer to member, so one loop can call either ChangeGame or ChangeMode.
  void (ShinyManager::*change)(int);
  int id;
  const char* message;
};

// There are three games and Alpha has three methods, so -1 and 3 are the nearest values outside
// both ranges.
TEST(ShinyManagerSelectionTest, OutOfRangeSelectionsAreLoggedAndRefused) {
  const RefusedCase cases[] = {
      {"game below", &ShinyManager::ChangeGame, -1,
       "El juego introducido está vacío o ya está seleccionado: -1"},
      {"game above", &ShinyManager::ChangeGame, 3,
       "El juego introducido está vacío o ya está seleccionado: 3"},
      {"mode below", &ShinyManager::ChangeMode, -1,
       "El modo introducido está vacío o ya está seleccionado: -1"},
      {"mode above", &ShinyManager::ChangeMode, 3,
       "El modo introducido está vacío o ya está seleccionado: 3"},
  };
  for (const RefusedCase& row : cases) {
    SCOPED_TRACE(row.name);
    HuntApp app(ThreeGames());
    ShinyManager& hunt = app.hunt();
    // Moves off the first method, so that a refusal which fell back to position 0 would be
    // noticed.
    hunt.ChangeMode(1);
    HuntJournal journal(hunt);
    (hunt.*row.change)(row.id);
    EXPECT_THAT(app.errors(), ElementsAre(row.message));
    EXPECT_THAT(journal.entries, IsEmpty());
    EXPECT_EQ(Selected(hunt), "Alpha / Swaps");
  }
}

// Data that breaks the catalogue's rules, as only a hand-built catalogue can: an identity
// inside the range that no game carries, and an empty method slot.
class BrokenCatalogueTest : public ::testing::Test {
 protected:
  BrokenCatalogueTest() : hunt_(BuildCatalogue()) {}

  glint::GameCatalog BuildCatalogue() {
    auto solo = std::make_unique<glint::Game>();
    solo->name = "Solo";
    // Both games hold plain pointers to the one method that the fixture owns. The second slot is
    // inside the list but empty.
    solo->modes = {wild_.get(), nullptr};
    auto stray = std::make_unique<glint::Game>();
    stray->name = "Stray";
    // With two games the identities in range are 0 and 1, and giving this one 7 leaves 1 without a
    // game.
    stray->gameID = 7;
    stray->gamePositionOrder = 1;
    stray->modes = {wild_.get()};
    std::vector<std::unique_ptr<glint::Game>> games;
    games.push_back(std::move(solo));
    games.push_back(std::move(stray));
    return glint::GameCatalog(std::move(games), {});
  }

  // The order of these members matters. BuildCatalogue runs while hunt_ is being initialised and
  // reads wild_, so wild_ must be declared before it. Destruction runs in reverse, so the method
  // outlives the manager that points to it.
  HuntApp app_{ThreeGames()};
  std::unique_ptr<glint::Wild> wild_ =
      std::make_unique<glint::Wild>(glint::ModeSettings{.name = "Wild"});
  ShinyManager hunt_;
};

TEST_F(BrokenCatalogueTest, MissingGamesAndEmptySlotsAreLoggedAndRefused) {
  HuntJournal journal(hunt_);
  hunt_.ChangeGame(1);
  hunt_.ChangeMode(1);
  EXPECT_THAT(app_.errors(), ElementsAre("No se ha encontrado el modo de juego seleccionado: 1",
                                         "No se ha encontrado el modo de juego seleccionado: 1"));
  EXPECT_THAT(journal.entries, IsEmpty());
  EXPECT_EQ(hunt_.gameSelected(), 0);
  EXPECT_EQ(hunt_.modeSelected(), 0);
}

TEST_F(BrokenCatalogueTest, WithoutACurrentMethodTheCounterStays) {
  hunt_.SetChain(5);
  // SetGameSelected takes an identity that no game has, which leaves the manager without a game
  // and so without a method.
  hunt_.SetGameSelected(3);
  HuntJournal journal(hunt_);
  hunt_.IncreaseChain();
  hunt_.DecreaseChain();
  hunt_.ChangeChainValue("9");
  hunt_.Reset();
  EXPECT_EQ(hunt_.chain(), 5);
  // Reset still clears PP and reports that it is done, but with no method the chain stays at 5 and
  // fires no chain event.
  EXPECT_THAT(journal.entries, ElementsAre("pp 0", "reset 5"));
}

TEST_F(BrokenCatalogueTest, NextGameWithoutACurrentGameStartsTheCycle) {
  hunt_.SetGameSelected(3);
  hunt_.ChangeNextGame();
  EXPECT_EQ(hunt_.game()->name, "Solo");
}

TEST(ShinyManagerLookupTest, FindsGamesAndMethodsForSavedChains) {
  HuntApp app(ThreeGames());
  const ShinyManager& hunt = app.hunt();
  ASSERT_EQ(hunt.GetGames().size(), 3u);
  EXPECT_EQ(hunt.GetGame(2)->name, "Gamma");
  EXPECT_EQ(hunt.GetGame(3), nullptr);
  EXPECT_EQ(hunt.GetMode(0, 2)->name(), "Chains");
  // Lookups with a bad position or an unknown game return null, whereas GetModePos answers 0,
  // which looks the same as finding the first method.
  EXPECT_EQ(hunt.GetMode(0, 3), nullptr);
  EXPECT_EQ(hunt.GetMode(0, -1), nullptr);
  EXPECT_EQ(hunt.GetMode(5, 0), nullptr);
  EXPECT_EQ(hunt.GetModePos(0, "Chains"), 2);
  EXPECT_EQ(hunt.GetModePos(1, "Plain swaps"), 1);
  // Names match exactly; anything else falls back to the first method.
  EXPECT_EQ(hunt.GetModePos(0, "chains"), 0);
  EXPECT_EQ(hunt.GetModePos(0, "Chains "), 0);
  EXPECT_EQ(hunt.GetModePos(9, "Chains"), 0);
}

}  // namespace
