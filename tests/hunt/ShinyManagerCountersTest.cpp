/*
 * Drives the hunt manager through its public operations and checks the counters, switches and
 * events that result. Most cases boot a fresh HuntApp over the same three games, bring the manager
 * to a starting state, attach a HuntJournal and then act, so the journal holds only what the
 * action fired. Tables of lambdas let one loop cover many operations, and both counters, with the
 * same checks. The last tests look at the state itself: the defaults, the silent full reset and
 * the toggles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GamesFile.h"
#include "HuntApp.h"
#include "HuntJournal.h"
#include "hunt/ShinyManager.h"

namespace {

using glint::ShinyManager;
using glint::test::HuntApp;
using glint::test::HuntJournal;
using glint::test::ThreeGames;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One row of the event table: setup runs before the journal listens, action after it. An empty
// expected list means that the action must fire nothing.
struct EventCase {
  const char* name;
  std::function<void(ShinyManager&)> setup;
  std::function<void(ShinyManager&)> action;
  std::vector<std::string> expected;
};

void Nothing(ShinyManager&) {}

// Clamped moves still fire: IncreaseChain at 9999 reports "chain 9999" again, and DecreaseChain at
// 0 reports "chain 0". Choosing the current game again is not ignored either; it puts the method
// back to the first one. ChangeNextGame goes from Alpha to Gamma, not Beta, because it follows the
// position order.
TEST(ShinyManagerEventsTest, EachOperationFiresItsEventsInOrder) {
  const EventCase cases[] = {
      {"ChangeGame", Nothing, [](ShinyManager& h) { h.ChangeGame(1); }, {"game Beta", "mode Wild"}},
      {"ChangeGame again",
       [](ShinyManager& h) { h.ChangeMode(2); },
       [](ShinyManager& h) { h.ChangeGame(0); },
       {"game Alpha", "mode Wild"}},
      {"ChangeNextGame",
       Nothing,
       [](ShinyManager& h) { h.ChangeNextGame(); },
       {"game Gamma", "mode Soft Reset"}},
      {"ChangeMode", Nothing, [](ShinyManager& h) { h.ChangeMode(2); }, {"mode Chains"}},
      {"ChangeNextMode", Nothing, [](ShinyManager& h) { h.ChangeNextMode(); }, {"mode Swaps"}},
      {"IncreaseChain", Nothing, [](ShinyManager& h) { h.IncreaseChain(); }, {"chain 1"}},
      {"IncreaseChain at the top",
       [](ShinyManager& h) { h.SetChain(9999); },
       [](ShinyManager& h) { h.IncreaseChain(); },
       {"chain 9999"}},
      {"DecreaseChain at 0", Nothing, [](ShinyManager& h) { h.DecreaseChain(); }, {"chain 0"}},
      {"ChangeChainValue",
       Nothing,
       [](ShinyManager& h) { h.ChangeChainValue("12"); },
       {"chain 12"}},
      {"IncreasePP", Nothing, [](ShinyManager& h) { h.IncreasePP(); }, {"pp 1"}},
      {"IncreasePP at the top",
       [](ShinyManager& h) { h.SetPP(9999); },
       [](ShinyManager& h) { h.IncreasePP(); },
       {"pp 9999"}},
      {"DecreasePP at 0", Nothing, [](ShinyManager& h) { h.DecreasePP(); }, {"pp 0"}},
      {"ChangePPValue", Nothing, [](ShinyManager& h) { h.ChangePPValue("3"); }, {"pp 3"}},
      {"ResetPP",
       [](ShinyManager& h) { h.SetPP(4); },
       [](ShinyManager& h) { h.ResetPP(); },
       {"pp 0"}},
      {"Reset",
       [](ShinyManager& h) {
         h.SetChain(7);
         h.SetPP(4);
       },
       [](ShinyManager& h) { h.Reset(); },
       {"chain 0", "pp 0", "reset 0"}},
      {"ChangeShinyCharmValue",
       [](ShinyManager& h) { h.SetChain(7); },
       [](ShinyManager& h) { h.ChangeShinyCharmValue(); },
       {"charm on", "probability 7"}},
      {"ChangeProbabilityView",
       [](ShinyManager& h) { h.SetChain(7); },
       [](ShinyManager& h) { h.ChangeProbabilityView(); },
       {"probability 7"}},
      {"ChangeView", Nothing, [](ShinyManager& h) { h.ChangeView(); }, {}},
      {"ResetData",
       [](ShinyManager& h) { h.SetChain(7); },
       [](ShinyManager& h) { h.ResetData(); },
       {}},
  };
  for (const EventCase& row : cases) {
    SCOPED_TRACE(row.name);
    HuntApp app(ThreeGames());
    row.setup(app.hunt());
    // Must come after setup, or the setup's own events would be recorded and the exact match below
    // would fail.
    HuntJournal journal(app.hunt());
    row.action(app.hunt());
    // Compares the order as well as the content, so a reset that reported "pp 0" before "chain 0"
    // would fail.
    EXPECT_THAT(journal.entries, ElementsAreArray(row.expected));
    EXPECT_THAT(app.errors(), IsEmpty());
  }
}

TEST(ShinyManagerEventsTest, SubscribersSeeTheNewState) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  // Position 2 exists in Alpha but not in Gamma, which has a single method. The change of game
  // below would therefore expose a position carried over from Alpha.
  hunt.ChangeMode(2);
  std::vector<std::string> seen;
  engine::Subscriptions subscriptions;
  subscriptions.push_back(hunt.onGameChanged.Subscribe([&](const glint::Game* game) {
    seen.push_back(hunt.game() == game ? "game matches" : "game differs");
    // The old method position may not exist in the new game; it must not be trusted.
    const glint::Mode* mode = hunt.mode();
    // Null is accepted here: during the game event the manager may have no method yet, but it must
    // not offer one that the new game lacks.
    const bool modeFits =
        mode == nullptr || std::ranges::find(game->modes, mode) != game->modes.end();
    seen.push_back(modeFits ? "mode fits" : "mode stale");
  }));
  subscriptions.push_back(hunt.onModeChanged.Subscribe([&](const glint::Mode* mode) {
    seen.push_back(hunt.mode() == mode ? "mode matches" : "mode differs");
  }));
  subscriptions.push_back(hunt.onChainChanged.Subscribe([&](int chain) {
    seen.push_back(hunt.chain() == chain ? "chain matches" : "chain differs");
  }));
  hunt.ChangeGame(2);
  hunt.IncreaseChain();
  // The game event comes before the method event, and the later chain step adds only its own
  // entry.
  EXPECT_THAT(seen, ElementsAre("game matches", "mode fits", "mode matches", "chain matches"));
}

// What a typed text leaves in the counter; nullopt means that the text is refused and the counter
// keeps its value.
struct TypedCase {
  const char* text;
  std::optional<int> stored;
};

// A number outside 0 to 9999 is clamped as long as it fits an int: 123456 becomes 9999 and -5
// becomes 0. 2147483648 is one past the largest int, so it is refused like a text that is no
// number. Spaces around the number and a leading plus are accepted, trailing letters are not.
const TypedCase kTypedCases[] = {
    {"", std::nullopt}, {"abc", std::nullopt},        {" 12 ", 12},          {"+7", 7}, {"-5", 0},
    {"123456", 9999},   {"2147483648", std::nullopt}, {"12a", std::nullopt},
};

// Lets the chain and the PP counter run through the same typed cases; event is the journal prefix
// that the stored value is appended to.
struct TypedCounter {
  const char* name;
  std::function<void(ShinyManager&, const char*)> type;
  std::function<int(const ShinyManager&)> value;
  std::function<void(ShinyManager&, int)> set;
  const char* event;
};

TEST(ShinyManagerCountersTest, TypedValuesAreParsedAndClamped) {
  const TypedCounter counters[] = {
      {"chain", [](ShinyManager& h, const char* text) { h.ChangeChainValue(text); },
       [](const ShinyManager& h) { return h.chain(); },
       [](ShinyManager& h, int v) { h.SetChain(v); }, "chain "},
      {"pp", [](ShinyManager& h, const char* text) { h.ChangePPValue(text); },
       [](const ShinyManager& h) { return h.pp(); }, [](ShinyManager& h, int v) { h.SetPP(v); },
       "pp "},
  };
  for (const TypedCounter& counter : counters) {
    for (const TypedCase& row : kTypedCases) {
      SCOPED_TRACE(std::string(counter.name) + " typed \"" + row.text + "\"");
      HuntApp app(ThreeGames());
      // 42 is not the stored result of any row, so a refused text that changed the counter would
      // show.
      counter.set(app.hunt(), 42);
      HuntJournal journal(app.hunt());
      counter.type(app.hunt(), row.text);
      if (row.stored) {
        EXPECT_EQ(counter.value(app.hunt()), *row.stored);
        EXPECT_THAT(journal.entries, ElementsAre(counter.event + std::to_string(*row.stored)));
        EXPECT_THAT(app.errors(), IsEmpty());
      } else {
        EXPECT_EQ(counter.value(app.hunt()), 42);
        EXPECT_THAT(journal.entries, IsEmpty());
        // An assertion rather than an expectation, because the next line indexes the first error.
        ASSERT_EQ(app.errors().size(), 1u);
        EXPECT_THAT(app.errors()[0], HasSubstr(std::string("\"") + row.text + "\""));
      }
    }
  }
}

TEST(ShinyManagerCountersTest, AssignedValuesAreClamped) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  // The last value is the smallest int. It is written as a subtraction because 2147483648 alone
  // does not fit an int.
  const int assigned[][2] = {{-1, 0}, {0, 0}, {9999, 9999}, {10000, 9999}, {-2147483647 - 1, 0}};
  for (const auto& [value, stored] : assigned) {
    hunt.SetChain(value);
    hunt.SetPP(value);
    EXPECT_EQ(hunt.chain(), stored) << value;
    EXPECT_EQ(hunt.pp(), stored) << value;
  }
}

TEST(ShinyManagerCountersTest, TheMethodsCounterRuleAppliesOnlyWhenItsFlagIsSet) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  app.Select(0, 1);  // "Swaps": the rule is on.
  hunt.SetChain(30);
  // With the rule on, 30 plus one gives 0 instead of 31. A typed value passes through the same
  // rule: 31 becomes 0 while 25 stays.
  hunt.IncreaseChain();
  EXPECT_EQ(hunt.chain(), 0);
  hunt.ChangeChainValue("31");
  EXPECT_EQ(hunt.chain(), 0);
  hunt.ChangeChainValue("25");
  EXPECT_EQ(hunt.chain(), 25);
  app.Select(1, 1);  // "Plain swaps": same class, rule off.
  hunt.SetChain(30);
  hunt.IncreaseChain();
  EXPECT_EQ(hunt.chain(), 31);
}

// Uses "Swaps", whose rule would turn a chain of 31 into 0, to show that PP counts past 30 under
// the same method.
TEST(ShinyManagerCountersTest, PPIgnoresTheMethod) {
  HuntApp app(ThreeGames());
  app.Select(0, 1);
  app.hunt().ChangePPValue("30");
  app.hunt().IncreasePP();
  EXPECT_EQ(app.hunt().pp(), 31);
}

TEST(ShinyManagerStateTest, DefaultsAfterBootAndAfterResetData) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  auto expectDefaults = [&hunt] {
    EXPECT_EQ(hunt.gameSelected(), 0);
    EXPECT_EQ(hunt.modeSelected(), 0);
    EXPECT_FALSE(hunt.shinyCharm());
    EXPECT_EQ(hunt.chain(), 0);
    EXPECT_EQ(hunt.pp(), 0);
    EXPECT_TRUE(hunt.inView1());
    EXPECT_FALSE(hunt.showPercentage());
  };
  expectDefaults();
  // Moves each value that expectDefaults checks away from its default, so a field that ResetData
  // forgot would be caught.
  hunt.ChangeGame(1);
  hunt.ChangeMode(1);
  hunt.ChangeShinyCharmValue();
  hunt.SetChain(12);
  hunt.SetPP(3);
  hunt.ChangeView();
  hunt.ChangeProbabilityView();
  // Attached only now, so the empty journal proves that ResetData itself fires no event: listeners
  // are not told and have to read the state again.
  HuntJournal journal(hunt);
  hunt.ResetData();
  expectDefaults();
  EXPECT_THAT(journal.entries, IsEmpty());
}

TEST(ShinyManagerStateTest, SwitchesToggle) {
  HuntApp app(ThreeGames());
  ShinyManager& hunt = app.hunt();
  // ChangeView returns the new value of inView1, hence false on the first call and true on the
  // second.
  EXPECT_FALSE(hunt.ChangeView());
  EXPECT_FALSE(hunt.inView1());
  EXPECT_TRUE(hunt.ChangeView());
  hunt.ChangeProbabilityView();
  EXPECT_TRUE(hunt.showPercentage());
  hunt.ChangeShinyCharmValue();
  hunt.ChangeShinyCharmValue();
  EXPECT_FALSE(hunt.shinyCharm());
}

}  // namespace
