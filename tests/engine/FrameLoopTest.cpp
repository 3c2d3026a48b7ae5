#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
  engine_.scene().Find("a")->SetActive(false);
  engine_.RunFrame();
  EXPECT_EQ(platform_.presentedFrames(), drawn + 1);
}

}  // namespace
