/*
 * Checks what the back key does for each mix of menu, panel and cards. On the chain menu it leads
 * to the main menu; elsewhere it closes an open panel, and on a bare main menu it opens the exit
 * panel. Cards carrying ClosedByBackKey are closed before the panel that holds them. Both fixtures
 * queue the key on the platform and run a frame for EscapeAndroid to act on it.
 */
#include "frame/EscapeAndroid.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "frame/ClosedByBackKey.h"

namespace {

struct BackKeyCase {
  const char* menu;
  const char* panel;
  bool pressed;
  const char* menuAfter;
  const char* panelAfter;
};

// GoogleTest prints a failing parameter through this operator, as in MainMenu + 'ExitPanel'.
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
  // An empty name stands for no panel, so LoadPanel isn't called for it.
  if (*c.panel != '\0') screens.LoadPanel(c.panel);
  engine_.RunFrame();

  if (c.pressed) platform_.QueueBackKey();
  engine_.RunFrame();
  EXPECT_EQ(screens.GetCurrentMenu(), c.menuAfter);
  EXPECT_EQ(screens.GetCurrentPanel(), c.panelAfter);
}

// The chain menu takes the key before its panel does, so FreshPanel stays open there. The last row
// presses nothing and shows that no screen moves by itself.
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

class EscapeAndroidCardsTest : public glint::test::ScreensFixture {
 protected:
  // A card under `parent` that hides itself when closed, noting its name.
  engine::GameObject& AddCard(engine::GameObject& parent, std::string name) {
    engine::GameObject& card = parent.CreateChild(name);
    card.AddComponent<glint::ClosedByBackKey>([this, &card, name] {
      closed_.push_back(name);
      // Hiding the card takes it out of the running, so the next press reaches the one below.
      card.SetActive(false);
    });
    return card;
  }

  void PressBack() {
    platform_.QueueBackKey();
    engine_.RunFrame();
  }

  std::vector<std::string> closed_;
};

TEST_F(EscapeAndroidCardsTest, ClosesTheShownCardsTopmostFirstAndThenThePanel) {
  glint::ResourceManager& screens = Screens();
  engine_.scene().CreateObject("EscapeAndroid").AddComponent<glint::EscapeAndroid>();
  screens.LoadMenu("MainMenu");
  screens.LoadPanel("KeptPanel");
  engine::GameObject& panel = *Instance("Panels", "KeptPanel");
  engine::GameObject& lower = AddCard(panel, "Lower");
  // Drawn inside the lower card, so over it.
  AddCard(lower, "Inner");
  AddCard(panel, "Upper");
  // Added last, so it would be on top if it were shown; being inactive, it is passed over.
  AddCard(panel, "Hidden").SetActive(false);
  engine_.RunFrame();

  // One press closes one card. Upper was added after Lower and so covers it along with Inner,
  // which gives Upper, Inner, Lower; the fourth press finds no card and closes the panel.
  PressBack();
  PressBack();
  PressBack();
  EXPECT_EQ(closed_, (std::vector<std::string>{"Upper", "Inner", "Lower"}));
  EXPECT_EQ(screens.GetCurrentPanel(), "KeptPanel");
  PressBack();
  EXPECT_EQ(screens.GetCurrentPanel(), "");
}

}  // namespace
