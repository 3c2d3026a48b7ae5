/*
 * Exercises the adjustable step for the chain counter and the undo history that records the
 * counter's changes. Both are reached through their Instance functions and act on the same manager
 * as the HuntApp of the test, so a test builds the app before it uses them. Step changes go
 * through the manager's clamping and method rules, and the history takes in taps, typed values,
 * steps and resets alike. The journal shows that stepping and undoing are ordinary counter changes
 * to listeners.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GamesFile.h"
#include "HuntApp.h"
#include "HuntJournal.h"
#include "hunt/ShinyManager.h"
#include "hunt/StepSize.h"
#include "hunt/UndoHistory.h"

namespace {

using glint::ShinyManager;
using glint::StepSize;
using glint::UndoHistory;
using glint::test::HuntApp;
using glint::test::HuntJournal;
using glint::test::ThreeGames;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The position of "Swaps" in Alpha, the method that has its counter rule switched on.
constexpr int kSwapsMode = 1;

// Asks for the instance on each call instead of keeping a reference, because the table tests build
// a new app for every row.
StepSize& Steps() { return *StepSize::Instance(); }
UndoHistory& History() { return *UndoHistory::Instance(); }

struct StepCase {
  const char* name;
  int mode;
  const char* step;
  int start;
  bool up;
  int expected;
};

// The method sees the counter after the whole step: 28 + 5 = 33 breaks the swap rule and gives 0,
// while 20 + 5 = 25 is kept. Clamping also follows the step, so 9995 + 10 ends at 9999.
TEST(StepSizeTest, ATapMovesTheCounterByTheStepWithinTheMethodsRules) {
  const StepCase cases[] = {
      {"one step up", 0, "1", 0, true, 1},
      {"five up", 0, "5", 0, true, 5},
      {"five down stops at 0", 0, "5", 3, false, 0},
      {"ten up stops at the top", 0, "10", 9995, true, 9999},
      {"a typed step", 0, "37", 100, false, 63},
      {"the swap rule sees the stepped value", kSwapsMode, "5", 28, true, 0},
      {"the swap rule keeps a short chain", kSwapsMode, "5", 20, true, 25},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuntApp app(ThreeGames());
    app.Select(0, c.mode);
    app.hunt().SetChain(c.start);
    Steps().ChangeValue(c.step);
    HuntJournal journal(app.hunt());
    if (c.up)
      Steps().IncreaseChain();
    else
      Steps().DecreaseChain();
    EXPECT_EQ(app.hunt().chain(), c.expected);
    // Exactly one event with the final value, so a step of five must not be sent as five single
    // taps.
    EXPECT_THAT(journal.entries, ElementsAre("chain " + std::to_string(c.expected)));
  }
}

TEST(StepSizeTest, TheNextStepCyclesThroughTheUsualOnesFromAnyStep) {
  HuntApp app(ThreeGames());
  std::vector<int> seen;
  for (int tap = 0; tap < 5; ++tap) {
    Steps().ChangeNextValue();
    seen.push_back(Steps().value());
  }
  EXPECT_THAT(seen, ElementsAre(2, 3, 5, 10, 1));
  // A step outside the usual ones moves to the next larger one, 7 to 10; above the largest, 12
  // wraps to 1.
  Steps().ChangeValue("7");
  Steps().ChangeNextValue();
  EXPECT_EQ(Steps().value(), 10);
  Steps().ChangeValue("12");
  Steps().ChangeNextValue();
  EXPECT_EQ(Steps().value(), 1);
}

TEST(StepSizeTest, ATypedStepThatIsNoWholeNumberInRangeIsRefusedAndSaid) {
  for (const char* typed : {"0", "-2", "ten", "10000", ""}) {
    SCOPED_TRACE(typed);
    HuntApp app(ThreeGames());
    // A step other than the starting 1, so a refusal that fell back to 1 would be seen.
    Steps().ChangeValue("3");
    std::vector<int> shown;
    engine::Subscription token =
        Steps().onStepChanged.Subscribe([&](int s) { shown.push_back(s); });
    Steps().ChangeValue(typed);
    EXPECT_EQ(Steps().value(), 3);
    // The field goes back to the step in use.
    EXPECT_THAT(shown, ElementsAre(3));
    EXPECT_THAT(app.errors(), ElementsAre(HasSubstr("El paso introducido")));
  }
}

// Each kind of change the user makes, and how the counter reads after it.
struct Change {
  const char* name;
  std::function<void(ShinyManager&)> make;
  int after;
};

TEST(UndoHistoryTest, TapsTypedValuesAndResetsAreUndoneAndRedoneInOrder) {
  HuntApp app(ThreeGames());
  const Change changes[] = {
      {"tap", [](ShinyManager& h) { h.IncreaseChain(); }, 1},
      {"typed", [](ShinyManager& h) { h.ChangeChainValue("40"); }, 40},
      {"step", [](ShinyManager&) { Steps().DecreaseChain(); }, 39},
      {"reset", [](ShinyManager& h) { h.Reset(); }, 0},
  };
  for (const Change& change : changes) change.make(app.hunt());
  // Walks back through the counters: undoing the reset gives 39, then 40, 1 and finally the
  // starting 0.
  for (int index = 3; index >= 0; --index) {
    EXPECT_TRUE(History().canUndo()) << changes[index].name;
    History().Undo();
    EXPECT_EQ(app.hunt().chain(), index == 0 ? 0 : changes[index - 1].after) << changes[index].name;
  }
  EXPECT_FALSE(History().canUndo());
  for (const Change& change : changes) {
    EXPECT_TRUE(History().canRedo()) << change.name;
    History().Redo();
    EXPECT_EQ(app.hunt().chain(), change.after) << change.name;
  }
  EXPECT_FALSE(History().canRedo());
  EXPECT_THAT(app.errors(), IsEmpty());
}

TEST(UndoHistoryTest, UndoingIsACounterChangeEveryListenerSees) {
  HuntApp app(ThreeGames());
  app.hunt().ChangeChainValue("12");
  HuntJournal journal(app.hunt());
  History().Undo();
  EXPECT_THAT(journal.entries, ElementsAre("chain 0"));
}

TEST(UndoHistoryTest, ANewChangeDropsWhatWasUndoneAndAChangeToTheSameValueIsNone) {
  HuntApp app(ThreeGames());
  app.hunt().ChangeChainValue("5");
  app.hunt().ChangeChainValue("9");
  History().Undo();
  // The counter is already 5 after the undo, so this is no change and the undone 9 can still be
  // redone. The tap below makes 6, a real change, and drops it.
  app.hunt().ChangeChainValue("5");
  EXPECT_TRUE(History().canRedo());
  app.hunt().IncreaseChain();
  EXPECT_FALSE(History().canRedo());
  // The history now holds 0 to 5 and 5 to 6, so two undos reach 0.
  History().Undo();
  History().Undo();
  EXPECT_EQ(app.hunt().chain(), 0);
  EXPECT_FALSE(History().canUndo());
}

TEST(UndoHistoryTest, OnlyTheLastChangesAreKept) {
  HuntApp app(ThreeGames());
  // Five more than the history holds, so the five oldest changes are dropped and undoing
  // everything stops at 5 instead of 0.
  const int made = static_cast<int>(UndoHistory::kDepth) + 5;
  for (int tap = 0; tap < made; ++tap) app.hunt().IncreaseChain();
  int undone = 0;
  for (; History().canUndo(); ++undone) History().Undo();
  EXPECT_EQ(undone, static_cast<int>(UndoHistory::kDepth));
  EXPECT_EQ(app.hunt().chain(), made - static_cast<int>(UndoHistory::kDepth));
  // With nothing left to take back the counter stays.
  History().Undo();
  EXPECT_EQ(app.hunt().chain(), 5);
}

}  // namespace
