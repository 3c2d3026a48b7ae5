#include <gtest/gtest.h>

#include "ScreenApp.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "hunt/StepSize.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

class CounterKeysTest : public ScreenApp {
 protected:
  void Press(const char* key, bool repeat = false) {
    platform_.QueueKey({key, repeat});
    app_->RunFrames(1);
  }
};

// The system repeats a held key every frame; the counter follows at most eight times a second:
// the press at once, then the repeats 8, 16 and 24 frames later.
TEST_F(CounterKeysTest, AHeldKeyCountsAtABoundedRate) {
  platform_.SetFrameDelta(kFrameSeconds);
  Press("space");
  for (int frame = 1; frame <= 30; ++frame) Press("space", true);
  EXPECT_EQ(hunt().chain(), 4);
}

TEST_F(CounterKeysTest, AKeyMovesTheCounterByTheStepLikeItsButton) {
  glint::StepSize::Instance()->ChangeValue("10");
  Press("up");
  Press("up");
  Press("down");
  EXPECT_EQ(hunt().chain(), 10);
  Press("ctrl+z");
  EXPECT_EQ(hunt().chain(), 20);
}

TEST_F(CounterKeysTest, KeysCountNeitherUnderAPanelNorAwayFromTheHuntScreen) {
  glint::ResourceManager& screens = *glint::ResourceManager::Instance();
  screens.LoadPanel(glint::screen::kOptionsPanel);
  app_->RunFrames(2);
  Press("space");
  EXPECT_EQ(hunt().chain(), 0);
  screens.CloseCurrentPanel();
  screens.LoadMenu(glint::screen::kChainMenu);
  app_->RunFrames(2);
  Press("space");
  EXPECT_EQ(hunt().chain(), 0);
  screens.LoadMenu(glint::screen::kMainMenu);
  app_->RunFrames(2);
  Press("space");
  EXPECT_EQ(hunt().chain(), 1);
}

}  // namespace
