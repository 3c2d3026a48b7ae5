/*
 * Checks the elapsed-seconds counter inside a whole booted app, from its start to its saved
 * record. The usual path seeds a store, boots a session over it, changes the count or the timer,
 * lets time run or pauses the app, and reads the seconds. The managers are reached through static
 * Instance() calls, so sessions must follow one another and not overlap.
 */
#include "timer/TimeManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "AppSession.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferences.h"
#include "engine/Record.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/ShinyManager.h"

namespace {

using glint::ShinyManager;
using glint::TimeManager;
using glint::test::AppSession;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A booted app whose store held the given records before it started.
class TimeManagerTest : public ::testing::Test {
 protected:
  // The records go in before the session exists, as the app reads them while it starts. The
  // defaults still write both keys, from zero values. A new store is made on each call, so nothing
  // carries over from an earlier Boot().
  void Boot(int storedDuration = 0, int storedCount = 0) {
    auto store = std::make_shared<engine::MemoryPreferences>();
    store->SetString(TimeManager::UserData::key,
                     engine::RecordToText(TimeManager::UserData{.t = storedDuration}));
    store->SetString(ShinyManager::UserData::key,
                     engine::RecordToText(ShinyManager::UserData{.chain = storedCount}));
    session_ = std::make_unique<AppSession>(store);
    session_->Boot();
  }
  TimeManager& timer() { return *TimeManager::Instance(); }
  ShinyManager& hunt() { return *ShinyManager::Instance(); }
  void Run(double seconds) { session_->app().RunFor(seconds); }

  std::unique_ptr<AppSession> session_;
};

TEST_F(TimeManagerTest, AFreshInstallCountsNothingUntilTheCountIsFirstSetAboveZero) {
  Boot();
  Run(3.0);
  EXPECT_EQ(timer().timePassed(), 0);
  EXPECT_FALSE(timer().isCounting());
  // Setting the count to zero is a change too, yet it must not start the counter; raising it below
  // does.
  hunt().ChangeChainValue("0");
  Run(2.0);
  EXPECT_EQ(timer().timePassed(), 0);
  hunt().IncreaseChain();
  EXPECT_TRUE(timer().isCounting());
  Run(2.0);
  EXPECT_EQ(timer().timePassed(), 2);
}

TEST_F(TimeManagerTest, AStoredDurationKeepsCountingFromWhereItWas) {
  Boot(125);
  EXPECT_TRUE(timer().isCounting());
  EXPECT_EQ(timer().timePassed(), 125);
  // The record was applied in the first frame, 1/30 s in; boot ran to 0.7 s.
  Run(0.3);
  EXPECT_EQ(timer().timePassed(), 125);
  Run(0.1);
  EXPECT_EQ(timer().timePassed(), 126);
}

TEST_F(TimeManagerTest, AStoredCountWithoutADurationWaitsForTheNextCountChange) {
  // The stored duration decides whether counting goes on after a start, not the stored count: 40
  // with zero seconds stays stopped.
  Boot(0, 40);
  Run(3.0);
  EXPECT_FALSE(timer().isCounting());
  EXPECT_EQ(timer().timePassed(), 0);
  hunt().IncreaseChain();
  Run(1.0);
  EXPECT_EQ(timer().timePassed(), 1);
}

TEST_F(TimeManagerTest, APauseAddsItsWholeSecondsOnlyWhileTheCounterRuns) {
  struct Case {
    const char* what;
    bool counting;
    milliseconds pause;
    // Whole seconds, rounded down: 90.7 s gives 90 and 0.9 s gives 0. A negative pause must not
    // take seconds away.
    int added;
  };
  for (const Case& c : {Case{"90.7 s while counting", true, milliseconds(90'700), 90},
                        Case{"90.7 s while stopped", false, milliseconds(90'700), 0},
                        Case{"0.9 s while counting", true, milliseconds(900), 0},
                        Case{"the clock set back", true, milliseconds(-60'000), 0}}) {
    // Boot() alone would build the new session before the assignment releases the old one, so the
    // old app has to end here.
    session_.reset();
    Boot();
    if (c.counting) hunt().IncreaseChain();
    const int before = timer().timePassed();
    session_->Pause(c.pause);
    EXPECT_EQ(timer().timePassed() - before, c.added) << c.what;
  }
}

TEST_F(TimeManagerTest, ADurationAtTheLargestValueStaysThereAsTheCounterRuns) {
  constexpr int kLargest = 2147483647;
  struct Case {
    const char* what;
    int stored;
    std::chrono::microseconds pause;
  };
  // 36525 days are 3,155,760,000 s, more than the 2,147,483,647 an int holds, so the sum has to
  // stop at the limit instead of wrapping round.
  constexpr auto kCentury = std::chrono::hours(24 * 36525);
  for (const Case& c : {Case{"stored", kLargest, {}}, Case{"after a clock jump", 1, kCentury}}) {
    session_.reset();
    Boot(c.stored);
    if (c.pause > c.pause.zero()) session_->Pause(c.pause);
    Run(2.0);
    EXPECT_EQ(timer().timePassed(), kLargest) << c.what;
  }
}

TEST_F(TimeManagerTest, AResumeWithoutAnEarlierPauseAddsNothing) {
  Boot(10);
  // The wall clock moves on with no pause noted, so the lone OnPause(false) has no start to
  // measure from.
  session_->platform().AdvanceWallClock(seconds(500));
  timer().OnPause(false);
  EXPECT_EQ(timer().timePassed(), 10);
}

TEST_F(TimeManagerTest, ACountOfZeroKeepsTheCounterAndAResetStopsItAtZero) {
  Boot();
  hunt().IncreaseChain();
  Run(2.0);
  // Zero does not stop a counter that already runs: two seconds before and one after give 3.
  hunt().ChangeChainValue("0");
  Run(1.0);
  EXPECT_EQ(timer().timePassed(), 3);
  EXPECT_TRUE(timer().isCounting());
  timer().ResetTimer();
  Run(2.0);
  EXPECT_EQ(timer().timePassed(), 0);
  EXPECT_FALSE(timer().isCounting());
}

TEST_F(TimeManagerTest, ACountChangeWhileCountingNeitherRestartsNorDoublesTheCounter) {
  Boot();
  hunt().IncreaseChain();
  Run(0.5);
  hunt().IncreaseChain();
  hunt().IncreaseChain();
  // A restarted counter would not tick before 1.5 s; a second one would tick twice.
  Run(0.5);
  EXPECT_EQ(timer().timePassed(), 1);
  Run(1.0);
  EXPECT_EQ(timer().timePassed(), 2);
}

TEST_F(TimeManagerTest, ARunningCounterWakesTheAppOnlyWhileItsSecondsAreShown) {
  Boot();
  hunt().IncreaseChain();
  // Past the hunt screen's display of the seconds since the count changed, which then blanks.
  Run(61.0);
  ASSERT_TRUE(timer().isCounting());
  engine::Engine& engine = session_->app().engine();
  EXPECT_LE(engine.SecondsUntilDue(), 1.0) << "the hunt screen shows the duration";

  // With this menu loaded the duration is off the screen, so the engine may sleep past the next
  // tick.
  glint::ResourceManager::Instance()->LoadMenu(glint::screen::kChainMenu);
  Run(1.0);
  const double idle = engine.SecondsUntilDue();
  EXPECT_GT(idle, 1.0);
  // The seconds slept through are all counted.
  Run(idle);
  // 61 s and 1 s ran before the sleep. The small addend keeps a sum that should be whole from
  // being cut to the second below, as 99.9999999 would become 99.
  EXPECT_EQ(timer().timePassed(), static_cast<int>(62.0 + idle + 1e-6));
}

TEST_F(TimeManagerTest, TheDurationIsSavedAsItsRecord) {
  Boot(41);
  // Boot ends at 0.7 s and the first tick is due at about 1.03 s, so 0.4 s more takes 41 to 42 and
  // no further.
  Run(0.4);
  session_->Quit();
  EXPECT_EQ(session_->store().GetString(TimeManager::UserData::key), R"({"t":42})");
}

}  // namespace

namespace {

class PausedTimerTest : public TimeManagerTest {};

TEST_F(PausedTimerTest, APausedClockStandsStillAndTheNextCountStartsItAgain) {
  Boot();
  hunt().IncreaseChain();
  Run(3.0);
  timer().PauseTimer();
  EXPECT_TRUE(timer().isPaused());
  EXPECT_FALSE(timer().isCounting());
  Run(5.0);
  EXPECT_EQ(timer().timePassed(), 3);
  // Time in the background adds nothing to a paused clock either.
  session_->Pause(seconds(60));
  EXPECT_EQ(timer().timePassed(), 3);
  // A count change lifts the pause and goes on from 3, leaving out the time that passed meanwhile.
  hunt().IncreaseChain();
  EXPECT_FALSE(timer().isPaused());
  Run(2.0);
  EXPECT_EQ(timer().timePassed(), 5);
  // PauseTimer() toggles: the first call pauses, the second resumes.
  timer().PauseTimer();
  timer().PauseTimer();
  EXPECT_FALSE(timer().isPaused()) << "the button resumes as well";
  Run(1.0);
  EXPECT_EQ(timer().timePassed(), 6);
}

TEST_F(PausedTimerTest, APausedClockStaysPausedAcrossARestart) {
  // Boot() would make a new store for each session, so the test holds one itself and hands it to
  // both. The inner scope destroys the first app before the second is built.
  auto store = std::make_shared<engine::MemoryPreferences>();
  {
    AppSession first(store);
    first.Boot();
    ShinyManager::Instance()->IncreaseChain();
    first.app().RunFor(4.0);
    TimeManager::Instance()->PauseTimer();
    first.Quit();
  }
  AppSession second(store);
  second.Boot();
  EXPECT_TRUE(TimeManager::Instance()->isPaused());
  second.app().RunFor(3.0);
  EXPECT_EQ(TimeManager::Instance()->timePassed(), 4);
  // A store of a running clock has no pause member, as before there was one.
  EXPECT_THAT(engine::RecordToText(TimeManager::UserData{.t = 4}),
              ::testing::Not(::testing::HasSubstr("paused")));
}

// Hours may pass 23 without a day part, so 36:00:00 and 1.12:00:00 both give 129600 s, but after a
// day part 24 hours are refused. So is 999999:00:00, whose 3,599,996,400 s do not fit an int.
TEST_F(PausedTimerTest, ATypedTimeIsTakenAndOtherTextChangesNothing) {
  const struct {
    const char* typed;
    // 42 is the booted value, still unticked when boot ends, so it marks a text that was refused.
    int expected;
  } cases[] = {
      {"01:02:03", 3723},     {"1:02:03", 3723},  {"36:00:00", 129600}, {"0:00:00", 0},
      {"1.12:00:00", 129600}, {"12:60:00", 42},   {"12:00", 42},        {"ten", 42},
      {"-1:00:00", 42},       {"1:-5:00", 42},    {"999999:00:00", 42}, {"", 42},
      {"1.24:00:00", 42},     {"x.01:00:00", 42},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // One app at a time: the previous one goes first.
    session_.reset();
    Boot(42);
    timer().EditTime(c.typed);
    EXPECT_EQ(timer().timePassed(), c.expected);
  }
}

}  // namespace
