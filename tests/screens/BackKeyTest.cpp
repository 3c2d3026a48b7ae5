#include <gtest/gtest.h>

#include "ScreenApp.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"

namespace {

namespace screen = glint::screen;

class BackKeyTest : public ScreenApp, public ::testing::WithParamInterface<const char*> {
 protected:
  glint::ResourceManager& screens() { return *glint::ResourceManager::Instance(); }
  void PressBack() {
    platform_.QueueBackKey();
    app_->RunFrames(2);
  }
};

// Each list and panel the hunt screen opens goes with one press, and only the next press asks
// whether to leave.
TEST_P(BackKeyTest, APanelOverTheHuntScreenClosesBeforeTheExitPanelAsks) {
  screens().LoadPanel(GetParam());
  app_->RunFrames(2);
  ASSERT_EQ(screens().GetCurrentPanel(), GetParam());
  PressBack();
  EXPECT_EQ(screens().GetCurrentMenu(), screen::kMainMenu);
  EXPECT_EQ(screens().GetCurrentPanel(), "");
  PressBack();
  EXPECT_EQ(screens().GetCurrentPanel(), screen::kExitPanel);
}

INSTANTIATE_TEST_SUITE_P(Panels, BackKeyTest,
                         ::testing::Values(screen::kGameListPanel, screen::kModeListPanel,
                                           screen::kOptionsPanel, screen::kDataPanel,
                                           screen::kStatsPanel));

}  // namespace
