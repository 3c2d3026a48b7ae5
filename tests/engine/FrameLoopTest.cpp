/*
 * Runs whole engine frames on a headless platform and checks what a frame does with queued
 * notices, a quit request, posted completions, drawing and waiting routines. The fixture's tests
 * work on one platform and one engine built from it, and a probe component writes the callbacks it
 * gets into the fixture's journal, so their order can be compared as a list. Notices are queued on
 * the platform first and take effect in the next RunFrame. The last test uses the completion queue
 * alone, with a counter as its wake function.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "headless/HeadlessPlatform.h"

namespace {

using ::testing::ElementsAre;

class NoticeProbe : public engine::Component {
 public:
  explicit NoticeProbe(std::vector<std::string>& journal) : journal_(journal) {}
  void Update() override { journal_.push_back("Update"); }
  void OnApplicationPause(bool paused) override { journal_.push_back(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override {
    journal_.push_back(focused ? "FocusGained" : "FocusLost");
  }
  void OnApplicationQuit() override { journal_.push_back("Quit"); }

 private:
  std::vector<std::string>& journal_;
};

class FrameLoopTest : public ::testing::Test {
 protected:
  // Declared before the engine because members are destroyed in reverse order and probes hold a
  // reference to this vector.
  std::vector<std::string> journal_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
};

TEST_F(FrameLoopTest, AppTimeStandsStillInTheBackground) {
  engine_.scene().CreateObject("probe").AddComponent<NoticeProbe>(journal_);
  engine_.RunFrame();
  platform_.QueueNotice(engine::AppNotice::Pause);
  engine_.RunFrame();
  engine_.RunFrame();
  platform_.QueueNotice(engine::AppNotice::Resume);
  engine_.RunFrame();
  EXPECT_THAT(journal_, ElementsAre("Update", "Pause", "Resume", "Update"));
  // Four frames ran, but the one that took Pause and the one after it added neither time nor
  // count, which leaves two frames of 1/30 s.
  EXPECT_DOUBLE_EQ(engine_.time().time, 2.0 / 30.0);
  EXPECT_EQ(engine_.time().frameCount, 2u);
}

TEST_F(FrameLoopTest, FocusAndQuitNoticesReachActiveComponents) {
  engine_.scene().CreateObject("probe").AddComponent<NoticeProbe>(journal_);
  platform_.QueueNotice(engine::AppNotice::FocusLost);
  platform_.QueueNotice(engine::AppNotice::FocusGained);
  engine_.RunFrame();
  platform_.RequestQuit();
  engine_.RunFrame();
  engine_.RunFrame();
  // The frame that takes the quit request gives Quit in place of Update, and the third frame adds
  // nothing.
  EXPECT_THAT(journal_, ElementsAre("FocusLost", "FocusGained", "Update", "Quit"));
  EXPECT_TRUE(engine_.hasQuit());
}

TEST_F(FrameLoopTest, CompletionsRunOnTheFrameAfterTheyArePosted) {
  int runs = 0;
  engine_.completions().Post([&] { ++runs; });
  EXPECT_EQ(runs, 0);
  engine_.RunFrame();
  engine_.RunFrame();
  EXPECT_EQ(runs, 1);
}

TEST_F(FrameLoopTest, AnIdleSceneIsNotDrawnAgain) {
  engine_.scene().CreateObject("a");
  engine_.RunFrame();
  const int drawn = platform_.presentedFrames();
  engine_.RunFrame();
  engine_.RunFrame();
  EXPECT_EQ(platform_.presentedFrames(), drawn);
  // Hiding the object counts as a change to the scene, so exactly one more frame is presented.
  engine_.scene().Find("a")->SetActive(false);
  engine_.RunFrame();
  EXPECT_EQ(platform_.presentedFrames(), drawn + 1);
}

engine::Routine Sleep(float seconds) { co_await engine::WaitSeconds(seconds); }

engine::Routine WaitFor(const bool& flag) {
  // The lambda reads the caller's variable on each test, so the flag must outlive the routine.
  co_await engine::WaitUntil([&flag] { return flag; });
}

// How long the window may sleep for input: not at all after a frame that drew or while a
// routine tests a condition each frame, until the nearest timed routine otherwise.
TEST_F(FrameLoopTest, SecondsUntilDueFollowsDrawingAndRoutines) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  engine_.RunFrame();
  EXPECT_EQ(engine_.SecondsUntilDue(), 0.0);
  engine_.RunFrame();
  EXPECT_EQ(engine_.SecondsUntilDue(), kNever);
  engine_.routines().Start(Sleep(2.0f));
  engine_.routines().Start(Sleep(1.0f));
  // The nearer wait decides, although the longer one was started first.
  EXPECT_NEAR(engine_.SecondsUntilDue(), 1.0, 1e-5);
  engine_.RunFrame();
  EXPECT_NEAR(engine_.SecondsUntilDue(), 1.0 - 1.0 / 30.0, 1e-5);
  bool done = false;
  engine_.routines().Start(WaitFor(done));
  // The condition has to be tested every frame, so it overrides the timed wait still about 0.97 s
  // away.
  EXPECT_EQ(engine_.SecondsUntilDue(), 0.0);
  done = true;
  engine_.RunFrame();
  EXPECT_NEAR(engine_.SecondsUntilDue(), 1.0 - 2.0 / 30.0, 1e-5);
}

// A completion posted from another thread must rouse a main thread asleep for input.
TEST(MainThreadQueue, EachPostWakesTheMainThread) {
  int wakes = 0;
  engine::MainThreadQueue queue([&wakes] { ++wakes; });
  queue.Post([] {});
  queue.Post([] {});
  EXPECT_EQ(wakes, 2);
}

}  // namespace
