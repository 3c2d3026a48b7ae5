/*
 * Checks how ResourceManager opens, closes and announces menus and panels, which live under the
 * Menus and Panels nodes of the scene. A retained screen is hidden on closing and shown again
 * later with its state; any other is destroyed and made anew. The fixture starts the manager and
 * collects its errors in log_ and its announcements in changes_, where an entry with no name after
 * "menu" or "panel" means that none is current. Several tests clear changes_ after their setup, so
 * that only their own steps are compared.
 */
#include "frame/ResourceManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScreensFixture.h"

namespace {

using glint::test::ScreenMemo;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ResourceManagerTest : public glint::test::ScreensFixture {};

TEST_F(ResourceManagerTest, BeginOpensTheStartMenuInsideTheMenusNode) {
  glint::ResourceManager& screens = Screens();
  EXPECT_EQ(screens.GetCurrentMenu(), "StartMenu");
  EXPECT_EQ(screens.GetCurrentPanel(), "");
  EXPECT_NE(Instance("Menus", "StartMenu"), nullptr);
  EXPECT_THAT(changes_, ElementsAre("menu StartMenu"));
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(ResourceManagerTest, MissingContainersAreLoggedAndScreensLandAtTheRoot) {
  // With false the scene lacks both container nodes. Each is reported once, and the start menu
  // still opens, only at the root.
  glint::ResourceManager& screens = Screens(false);
  EXPECT_THAT(log_, ElementsAre("error Error: No se ha encontrado el panel (Menus)",
                                "error Error: No se ha encontrado el panel (Panels)"));
  EXPECT_EQ(screens.GetCurrentMenu(), "StartMenu");
  EXPECT_NE(engine_.scene().Find("StartMenu"), nullptr);
}

TEST_F(ResourceManagerTest, ARetainedPanelIsHiddenAndShownAgainWithItsState) {
  glint::ResourceManager& screens = Screens();
  changes_.clear();
  screens.LoadPanel("KeptPanel");
  engine::GameObject* first = Instance("Panels", "KeptPanel");
  ASSERT_NE(first, nullptr);
  // Marks this very instance, so that finding the text again after reopening proves the panel was
  // reused and not rebuilt.
  first->GetComponent<ScreenMemo>()->typed = "Night run";

  screens.CloseCurrentPanel();
  EXPECT_EQ(screens.GetCurrentPanel(), "");
  EXPECT_FALSE(first->activeSelf());
  // A frame runs while the panel is hidden, to show that it outlives the point where destroyed
  // objects are removed.
  engine_.RunFrame();

  screens.LoadPanel("KeptPanel");
  EXPECT_EQ(Instance("Panels", "KeptPanel"), first);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->GetComponent<ScreenMemo>()->typed, "Night run");
  EXPECT_THAT(changes_, ElementsAre("panel KeptPanel", "panel ", "panel KeptPanel"));
}

TEST_F(ResourceManagerTest, AnUnretainedPanelIsDestroyedOnClosingAndMadeAfresh) {
  glint::ResourceManager& screens = Screens();
  changes_.clear();
  screens.LoadPanel("FreshPanel");
  engine::GameObject* first = Instance("Panels", "FreshPanel");
  ASSERT_NE(first, nullptr);
  first->GetComponent<ScreenMemo>()->typed = "Night run";

  screens.CloseCurrentPanel();
  // Closing only marks the object; it leaves the scene when the next frame runs. The pointer must
  // not be followed after that frame, so the test looks the panel up by name from there on.
  EXPECT_TRUE(first->isMarkedForDestruction());
  EXPECT_EQ(screens.GetCurrentPanel(), "");
  engine_.RunFrame();
  EXPECT_EQ(Instance("Panels", "FreshPanel"), nullptr);

  screens.LoadPanel("FreshPanel");
  engine::GameObject* second = Instance("Panels", "FreshPanel");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetComponent<ScreenMemo>()->typed, "");
  EXPECT_THAT(changes_, ElementsAre("panel FreshPanel", "panel ", "panel FreshPanel"));
}

// The flag has to agree with how the fixture sets up the named panel, since it decides which
// outcome the test expects.
struct FirstPanel {
  const char* name;
  bool retained;
};

class OpeningAnotherPanelTest : public glint::test::ScreensFixture,
                                public ::testing::WithParamInterface<FirstPanel> {};

TEST_P(OpeningAnotherPanelTest, ClosesTheCurrentOneFirst) {
  const FirstPanel& c = GetParam();
  glint::ResourceManager& screens = Screens();
  screens.LoadPanel(c.name);
  engine::GameObject* first = Instance("Panels", c.name);
  ASSERT_NE(first, nullptr);
  changes_.clear();

  // No frame runs after this, so a panel marked for destruction still exists and can be asked
  // about its state.
  screens.LoadPanel("ExitPanel");
  EXPECT_EQ(screens.GetCurrentPanel(), "ExitPanel");
  EXPECT_THAT(changes_, ElementsAre("panel ", "panel ExitPanel"));
  // Hidden when retained, destroyed when not.
  EXPECT_EQ(first->activeSelf(), !c.retained);
  EXPECT_EQ(first->isMarkedForDestruction(), !c.retained);
}

INSTANTIATE_TEST_SUITE_P(RetainedOrNot, OpeningAnotherPanelTest,
                         ::testing::Values(FirstPanel{"KeptPanel", true},
                                           FirstPanel{"FreshPanel", false}));

TEST_F(ResourceManagerTest, OpeningTheCurrentScreenAgainClosesItFirst) {
  glint::ResourceManager& screens = Screens();
  screens.LoadMenu("MainMenu");
  changes_.clear();
  engine::GameObject* kept = Instance("Menus", "MainMenu");
  screens.LoadMenu("MainMenu");
  // A retained menu is hidden and shown again as the same object, though listeners hear it close
  // and open.
  EXPECT_EQ(Instance("Menus", "MainMenu"), kept);
  EXPECT_TRUE(kept->activeSelf());

  screens.LoadMenu("ChainMenu");
  engine::GameObject* fresh = Instance("Menus", "ChainMenu");
  screens.LoadMenu("ChainMenu");
  // A menu that is not retained can't be reused, so the old instance is given up and another one
  // made.
  EXPECT_TRUE(fresh->isMarkedForDestruction());
  EXPECT_NE(Instance("Menus", "ChainMenu"), nullptr);
  // The entries come in pairs, a closing and an opening: MainMenu reopened, the switch to
  // ChainMenu, then ChainMenu reopened.
  EXPECT_THAT(changes_, ElementsAre("menu ", "menu MainMenu", "menu ", "menu ChainMenu", "menu ",
                                    "menu ChainMenu"));
}

TEST_F(ResourceManagerTest, AnUnknownScreenIsLoggedAndLeavesNoneCurrent) {
  glint::ResourceManager& screens = Screens();
  screens.LoadMenu("MainMenu");
  screens.LoadPanel("FreshPanel");
  changes_.clear();

  // The current screen is closed before the new one turns out not to exist. A failed opening
  // therefore leaves nothing current, and only the closing is announced.
  screens.LoadMenu("Nowhere");
  screens.LoadPanel("GhostPanel");
  EXPECT_THAT(log_, ElementsAre("error Error: El menu cargado no existe (Nowhere)",
                                "error Error: El panel cargado no existe (GhostPanel)"));
  EXPECT_EQ(screens.GetCurrentMenu(), "");
  EXPECT_EQ(screens.GetCurrentPanel(), "");
  EXPECT_FALSE(Instance("Menus", "MainMenu")->activeSelf());
  EXPECT_THAT(changes_, ElementsAre("menu ", "panel "));
}

TEST_F(ResourceManagerTest, ClosingWithNothingCurrentStillAnnouncesNone) {
  glint::ResourceManager& screens = Screens();
  // The start menu is current after setup, so it has to be cleared first for the calls below to
  // find nothing.
  screens.DestroyMenu();
  changes_.clear();
  screens.CloseCurrentPanel();
  screens.CloseCurrentMenu();
  screens.DestroyPanel();
  // Listeners can't take an announcement with an empty name as proof that a screen was open
  // before.
  EXPECT_THAT(changes_, ElementsAre("panel ", "menu ", "panel "));
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(ResourceManagerTest, DestroyNeverDestroysARetainedScreenNorMakesASecondOne) {
  glint::ResourceManager& screens = Screens();
  screens.LoadPanel("KeptPanel");
  engine::GameObject* kept = Instance("Panels", "KeptPanel");
  screens.DestroyPanel();
  EXPECT_EQ(screens.GetCurrentPanel(), "");
  EXPECT_FALSE(kept->isMarkedForDestruction());

  // Still shown, as DestroyPanel only clears the name; opening it again reuses it.
  screens.LoadPanel("KeptPanel");
  // A count is needed here, because a second instance beside the first would go unnoticed when
  // looking up just one.
  EXPECT_EQ(Instances("Panels", "KeptPanel").size(), 1u);
  EXPECT_EQ(screens.GetCurrentPanel(), "KeptPanel");
}

// The screen's instance destroyed by something else, the container's owner say.
class ScreenDestroyedElsewhereTest : public glint::test::ScreensFixture,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenDestroyedElsewhereTest, OpeningItAgainMakesOneAnew) {
  glint::ResourceManager& screens = Screens();
  screens.LoadPanel(GetParam());
  engine::GameObject* gone = Instance("Panels", GetParam());
  ASSERT_NE(gone, nullptr);
  // Destroys the panel without telling the manager, which still has it as the current one. Opening
  // it again must neither touch the vanished object nor fail on closing it, and for KeptPanel the
  // instance kept for reuse can't be used any more.
  engine_.scene().Destroy(*gone);
  engine_.RunFrame();

  screens.LoadPanel(GetParam());
  // Stops the test if there is no instance, as the next line follows the pointer.
  ASSERT_EQ(Instances("Panels", GetParam()).size(), 1u);
  EXPECT_TRUE(Instance("Panels", GetParam())->activeSelf());
  EXPECT_EQ(screens.GetCurrentPanel(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(RetainedOrNot, ScreenDestroyedElsewhereTest,
                         ::testing::Values("KeptPanel", "FreshPanel"));

TEST_F(ResourceManagerTest, QuitApplicationAsksThePlatformToEnd) {
  // Quitting is a request put to the platform, so the test process carries on and can check it.
  Screens().QuitApplication();
  EXPECT_TRUE(platform_.quitRequested());
}

}  // namespace
