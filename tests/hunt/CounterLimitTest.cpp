/*
 * Checks the switch that lets the counters go past 9999, from the top it sets in ShinyManager to
 * the odds shown beyond it. The counter tests build a HuntApp, flip the switch through
 * CounterLimit and then work the hunt's own operations, watching the value and the notice that the
 * top was reached. The last test needs no app: it compares the odds text past 9999 with the text
 * at 9999.
 */
#include <gtest/gtest.h>

#include <string>

#include "GamesFile.h"
#include "HuntApp.h"
#include "hunt/CounterLimit.h"
#include "hunt/Mode.h"
#include "hunt/ModeRegistry.h"
#include "hunt/OddsText.h"
#include "hunt/ShinyManager.h"

namespace {

using glint::CounterLimit;
using glint::ShinyManager;
using glint::test::HuntApp;
using glint::test::ThreeGames;

// Looked up anew at each call and dereferenced unchecked, so call it only while a HuntApp is
// alive.
CounterLimit& Limit() { return *CounterLimit::Instance(); }

// TypePP works on the separate PP value; the other three work on the chain.
enum class Operation { Increase, Decrease, Type, TypePP };

struct LimitCase {
  const char* name;
  bool countPastLimit;
  int start;
  Operation operation;
  // Read by Type and TypePP alone; the other operations leave it empty.
  const char* typed;
  int expected;
  // The top held the value back, which the hunt screen says.
  bool topReached;
};

TEST(CounterLimitTest, TheSwitchLetsTheCountersGoPast9999AndTheTopIsAnnounced) {
  // The top holds after a decrease too: 12345 with the switch off drops to 9999, not 12344, and
  // that is announced. Typing exactly 9999 holds nothing back, so it gives no notice, while + at
  // 9999 does.
  const LimitCase cases[] = {
      {"off: + at 9999 stays", false, 9999, Operation::Increase, "", 9999, true},
      {"off: typed 12345 is held", false, 0, Operation::Type, "12345", 9999, true},
      {"off: typed 9999 is no limit", false, 0, Operation::Type, "9999", 9999, false},
      {"off: PP is held too", false, 0, Operation::TypePP, "10000", 9999, true},
      {"on: + at 9999 goes on", true, 9999, Operation::Increase, "", 10000, false},
      {"on: typed 12345 is kept", true, 0, Operation::Type, "12345", 12345, false},
      {"on: PP goes past too", true, 0, Operation::TypePP, "123456", 123456, false},
      {"on: the new top", true, 999'999'999, Operation::Increase, "", 999'999'999, true},
      {"on: typed past the new top", true, 0, Operation::Type, "2000000000", 999'999'999, true},
      {"on: - from past the limit", true, 10000, Operation::Decrease, "", 9999, false},
      {"off: - from a count kept past the limit", false, 12345, Operation::Decrease, "", 9999,
       true},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    HuntApp app(ThreeGames());
    // This call flips the switch and takes no value, so it is made only where the case wants it
    // on. The check after it also proves that a new app starts with the switch off.
    if (c.countPastLimit) Limit().ChangeCountPastLimit();
    EXPECT_EQ(Limit().countPastLimit(), c.countPastLimit);
    // A loaded count is not clamped, so a start past the top stands for one.
    app.hunt().SetCounterTop(ShinyManager::kCounterMaxPastLimit);
    app.hunt().SetChain(c.start);
    // The case's own top comes after the start value and must leave a higher count alone. Were
    // 12345 cut to 9999 here, the decrease would end at 9998.
    app.hunt().SetCounterTop(c.countPastLimit ? ShinyManager::kCounterMaxPastLimit
                                              : ShinyManager::kCounterMax);
    int reached = 0;
    // Subscribed after the setup, so only the operation under test can raise the count of notices.
    engine::Subscription notice = app.hunt().onTopReached.Subscribe([&reached] { ++reached; });
    switch (c.operation) {
      case Operation::Increase:
        app.hunt().IncreaseChain();
        break;
      case Operation::Decrease:
        app.hunt().DecreaseChain();
        break;
      case Operation::Type:
        app.hunt().ChangeChainValue(c.typed);
        break;
      case Operation::TypePP:
        app.hunt().ChangePPValue(c.typed);
        break;
    }
    EXPECT_EQ(c.operation == Operation::TypePP ? app.hunt().pp() : app.hunt().chain(), c.expected);
    EXPECT_EQ(reached, c.topReached ? 1 : 0);
  }
}

TEST(CounterLimitTest, SwitchingOffBringsBackTheOldTop) {
  HuntApp app(ThreeGames());
  Limit().ChangeCountPastLimit();
  EXPECT_EQ(app.hunt().counterTop(), ShinyManager::kCounterMaxPastLimit);
  Limit().ChangeCountPastLimit();
  EXPECT_FALSE(Limit().countPastLimit());
  EXPECT_EQ(app.hunt().counterTop(), ShinyManager::kCounterMax);
  // Typing past the limit shows that the restored top is applied, not just reported.
  app.hunt().ChangeChainValue("10001");
  EXPECT_EQ(app.hunt().chain(), 9999);
}

// The formulas were made for counters up to 9999: past it a method shows the odds it has there,
// where a formula left to itself would wrap (SOS) or run on.
TEST(CounterLimitTest, CounterDependentMethodsShowTheirOddsAt9999PastIt) {
  for (const char* className : {"SOSMode", "DexnavMode", "ChainMode", "RadarMode"}) {
    SCOPED_TRACE(className);
    const auto mode = glint::CreateMode(className, {.name = className});
    for (const bool percent : {false, true})
      for (const int counter : {10000, 10096, 123456, 999'999'999})
        EXPECT_EQ(glint::OddsText(*mode, false, counter, percent, "."),
                  glint::OddsText(*mode, false, 9999, percent, "."))
            << counter;
  }
  // Without the hold the SOS counter would be out of its range here, with other odds.
  const auto sos = glint::CreateMode("SOSMode", {.name = "SOS"});
  // Probability takes the counter as it is given, so the hold seen above is the work of OddsText.
  EXPECT_NE(sos->Probability(false, 10096), sos->Probability(false, 9999));
}

}  // namespace
