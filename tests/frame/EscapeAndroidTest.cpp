#include "frame/EscapeAndroid.h"

#include <gtest/gtest.h>

#include <ostream>

#include "ScreensFixture.h"

namespace {

struct BackKeyCase {
  const char* menu;
  const char* panel;
  bool pressed;
  const char* menuAfter;
  const char* panelAfter;
};

std::ostream& operator<<(std::ostream& out, const BackKeyCase& c) {
  return out << c.menu << " + '" << c.panel << "'" << (c.pressed ? "" : " (not pressed)");
}

class EscapeAndroidTest : public glint::test::ScreensFixture,
                          public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(EscapeAndroidTest, MovesBetweenTheChainListTheMainMenuAndTheExitPanel) {
  const BackKeyCase& c = GetParam();
  glint::ResourceManager& screens = Screens();
  engine_.scene().CreateObject("EscapeAndroid").AddComponent<glint::EscapeAndroid>();
  screens.LoadMenu(c.menu);
  if (*c.panel != '\0') screens.LoadPanel(c.panel);
  engine_.RunFrame();

  if (c.pressed) platform_.QueueBackKey();
  engine_.RunFrame();
  EXPECT_EQ(screens.GetCurrentMenu(), c.menuAfter);
  EXPECT_EQ(screens.GetCurrentPanel(), c.panelAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeAndroidTest,
    ::testing::Values(BackKeyCase{"ChainMenu", "", true, "MainMenu", ""},
                      BackKeyCase{"ChainMenu", "FreshPanel", true, "MainMenu", "FreshPanel"},
                      BackKeyCase{"MainMenu", "", true, "MainMenu", "ExitPanel"},
                      BackKeyCase{"MainMenu", "ExitPanel", true, "MainMenu", ""},
                      BackKeyCase{"MainMenu", "KeptPanel", true, "MainMenu", ""},
                      BackKeyCase{"OtherMenu", "FreshPanel", true, "OtherMenu", ""},
                      BackKeyCase{"OtherMenu", "", true, "OtherMenu", ""},
                      BackKeyCase{"MainMenu", "", false, "MainMenu", ""}));

}  // namespace
