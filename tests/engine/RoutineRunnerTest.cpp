/*
 * Checks the routine runner without an engine, by moving a clock by hand and ticking. A started
 * routine runs at once to its first wait; after that, each tick resumes those whose time,
 * condition or frame has come. The tests record progress in vectors or counters and compare them
 * after a known number of frames. They also cover nested routines, stopping by handle or by owner,
 * routines started during a tick, and exceptions.
 */
#include "engine/RoutineRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;

// Drives a runner the way the frame loop does: clock first, then the routine step.
class RoutineRunnerTest : public ::testing::Test {
 protected:
  // The clock is set before Tick so that waits are judged against the new time and frame number.
  void Frame(double delta = 1.0 / 30.0) {
    now_ += delta;
    runner_.SetClock(now_, ++frame_);
    runner_.Tick();
  }
  // Gives the 1-based number of frames run until the entry is the last one in the log, or -1 once
  // the limit is reached. It looks only at the last entry, so an entry already followed by another
  // is not found.
  int FramesUntil(const std::vector<std::string>& log, const std::string& entry, int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (!log.empty() && log.back() == entry) return i;
    }
    return -1;
  }

  engine::RoutineRunner runner_;
  double now_ = 0.0;
  std::uint64_t frame_ = 0;
};

// The log is held by reference across the wait, so it must outlive the routine.
engine::Routine Record(std::vector<std::string>& log, float seconds) {
  log.push_back("start");
  co_await engine::WaitSeconds(seconds);
  log.push_back("end");
}

TEST_F(RoutineRunnerTest, StartRunsUpToTheFirstWaitAtOnce) {
  std::vector<std::string> log;
  runner_.Start(Record(log, 1.0f));
  EXPECT_THAT(log, ElementsAre("start"));
}

TEST_F(RoutineRunnerTest, WaitSecondsResumesInTheFirstFrameAfterTheTime) {
  struct Case {
    float seconds;
    int frames;  // at 30 frames a second
  };
  // At 1/30 s a frame, 0.6 s takes 18 frames, and 0.05 s takes 2 because one frame covers only
  // 0.033 s. A wait of zero still takes one frame. The clock runs on between cases, so each wait
  // starts at a different time.
  for (const Case& c : {Case{0.6f, 18}, Case{1.0f, 30}, Case{0.05f, 2}, Case{0.0f, 1}}) {
    std::vector<std::string> log;
    runner_.Start(Record(log, c.seconds));
    EXPECT_EQ(FramesUntil(log, "end"), c.frames) << c.seconds << " s";
  }
}

TEST_F(RoutineRunnerTest, WaitSecondsCountsFromTheFrameItStartedIn) {
  Frame(10.0);
  std::vector<std::string> log;
  runner_.Start(Record(log, 2.0f));
  // The wait began at 10.0 and is due at 12.0: this frame reaches 11.5, the next 12.1.
  Frame(1.5);
  EXPECT_THAT(log, ElementsAre("start"));
  Frame(0.6);
  EXPECT_THAT(log, ElementsAre("start", "end"));
}

// A once-a-second loop on the clock's schedule from its start, noting when it woke.
engine::Routine EverySecond(std::vector<double>& woken, const double& now) {
  // Copied once, since now is a reference that changes while the routine is suspended.
  const double start = now;
  for (int tick = 1; tick <= 6; ++tick) {
    co_await engine::WaitUntilTime(start + tick);
    woken.push_back(now);
  }
}

TEST_F(RoutineRunnerTest, WaitUntilTimeKeepsItsSchedulePastLateFrames) {
  std::vector<double> woken;
  runner_.Start(EverySecond(woken, now_));
  Frame(0.1);
  // The clock stands at 0.1 + 0.35n after n of these frames, so n = 3, 6, 9, 12, 14 and 17 give
  // the six wake-ups, and n = 20 reaches 7.1 s, past the last one.
  for (int i = 0; i < 20; ++i) Frame(0.35);
  // Each wake-up is the first frame past its second; chained one-second waits would have added
  // each frame's lateness, the sixth coming at 6.4 s.
  const std::vector<double> frames = {1.15, 2.2, 3.25, 4.3, 5.0, 6.05};
  ASSERT_EQ(woken.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(woken[i], frames[i], 1e-9) << i;
}

TEST_F(RoutineRunnerTest, WaitUntilTestsTheConditionOncePerFrameFromTheNextFrame) {
  int tests = 0;
  bool open = false;
  bool done = false;
  // The lambda is kept in a named variable because a coroutine lambda reads its captures through
  // the closure object, which must still exist whenever the routine resumes.
  auto routine = [&]() -> engine::Routine {
    co_await engine::WaitUntil([&] {
      ++tests;
      return open;
    });
    done = true;
  };
  runner_.Start(routine());
  // Starting the routine only reaches the wait; the first test of the condition belongs to the
  // next frame.
  EXPECT_EQ(tests, 0);
  Frame();
  Frame();
  EXPECT_EQ(tests, 2);
  open = true;
  Frame();
  EXPECT_EQ(tests, 3);
  EXPECT_TRUE(done);
}

TEST_F(RoutineRunnerTest, NextFrameResumesNextFrame) {
  std::vector<int> frames;
  auto routine = [&]() -> engine::Routine {
    frames.push_back(static_cast<int>(runner_.frame()));
    co_await engine::NextFrame();
    frames.push_back(static_cast<int>(runner_.frame()));
    co_await engine::NextFrame();
    frames.push_back(static_cast<int>(runner_.frame()));
  };
  runner_.Start(routine());
  Frame();
  Frame();
  Frame();
  // The routine starts before any tick, so its first entry is frame 0. The third Frame finds it
  // already finished.
  EXPECT_THAT(frames, ElementsAre(0, 1, 2));
}

TEST_F(RoutineRunnerTest, AwaitingARoutineRunsItToItsEndThenGoesOn) {
  std::vector<std::string> log;
  auto inner = [&](std::string name) -> engine::Routine {
    log.push_back(name + " in");
    co_await engine::NextFrame();
    log.push_back(name + " out");
  };
  auto outer = [&]() -> engine::Routine {
    co_await inner("a");
    log.push_back("between");
    co_await inner("b");
    log.push_back("done");
  };
  const engine::RoutineHandle handle = runner_.Start(outer());
  EXPECT_THAT(log, ElementsAre("a in"));
  Frame();
  // When the inner routine ends, the outer one goes on within the same tick and runs the next
  // inner routine up to its wait, so one frame adds three entries.
  EXPECT_THAT(log, ElementsAre("a in", "a out", "between", "b in"));
  Frame();
  EXPECT_THAT(log, ElementsAre("a in", "a out", "between", "b in", "b out", "done"));
  EXPECT_FALSE(runner_.IsRunning(handle));
}

TEST_F(RoutineRunnerTest, StopEndsARoutineAndIsSafeAfterwards) {
  std::vector<std::string> log;
  const engine::RoutineHandle handle = runner_.Start(Record(log, 0.1f));
  EXPECT_TRUE(runner_.IsRunning(handle));
  runner_.Stop(handle);
  EXPECT_FALSE(runner_.IsRunning(handle));
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_THAT(log, ElementsAre("start"));
  // Stopping an ended routine, or an empty handle, must do nothing.
  runner_.Stop(handle);
  runner_.Stop({});
}

TEST_F(RoutineRunnerTest, ARoutineMayStopItselfOrAnother) {
  std::vector<std::string> log;
  engine::RoutineHandle self;
  engine::RoutineHandle victim = runner_.Start(Record(log, 5.0f));
  auto stopper = [&]() -> engine::Routine {
    co_await engine::NextFrame();
    runner_.Stop(victim);
    // A routine that stops itself still runs on to its next co_await, so "after stop" is logged,
    // but it is never resumed from there.
    runner_.Stop(self);
    log.push_back("after stop");
    co_await engine::NextFrame();
    log.push_back("never");
  };
  self = runner_.Start(stopper());
  Frame();
  Frame();
  EXPECT_THAT(log, ElementsAre("start", "after stop"));
  EXPECT_EQ(runner_.RunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, StopAllOwnedByLeavesOtherOwnersRunning) {
  std::vector<std::string> mine;
  std::vector<std::string> theirs;
  // Both variables hold 0, so only their addresses tell the two owners apart.
  int owner = 0;
  int other = 0;
  runner_.Start(Record(mine, 0.1f), &owner);
  runner_.Start(Record(theirs, 0.1f), &other);
  runner_.StopAllOwnedBy(&owner);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_THAT(mine, ElementsAre("start"));
  EXPECT_THAT(theirs, ElementsAre("start", "end"));
}

TEST_F(RoutineRunnerTest, ARoutineStartedDuringTheStepWaitsForTheNextFrame) {
  std::vector<std::string> log;
  auto child = [&]() -> engine::Routine {
    log.push_back("child first");
    co_await engine::NextFrame();
    log.push_back("child second");
  };
  auto parent = [&]() -> engine::Routine {
    co_await engine::NextFrame();
    // Start runs the child to its first wait in the middle of the tick. The same tick must not
    // resume it, or "child second" would appear one frame early.
    runner_.Start(child());
  };
  runner_.Start(parent());
  Frame();
  EXPECT_THAT(log, ElementsAre("child first"));
  Frame();
  EXPECT_THAT(log, ElementsAre("child first", "child second"));
}

TEST_F(RoutineRunnerTest, AThrowingRoutineEndsWithoutStoppingOthers) {
  std::vector<std::string> log;
  auto failing = []() -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("broken");
  };
  runner_.Start(failing());
  runner_.Start(Record(log, 0.1f));
  // The exception is thrown in the first of these frames, while the other routine's 0.1 s wait
  // ends later, so its "end" shows that ticking went on. An exception leaving Tick would fail the
  // test here.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_THAT(log, ElementsAre("start", "end"));
  EXPECT_EQ(runner_.RunningCount(), 0u);
}

}  // namespace
