/*
 * Drives the hunt screen of a running app through taps, typing and keys, and compares the texts,
 * pictures and opacities on it with the hunt state. The state is shared by both counter layouts,
 * so several tests act on one layout and read the other as well. Where a test calls the state
 * directly, it does so to set up a case or to check that the screen follows a change it did not
 * start. The last tests cover the single live header and the exit panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConsentedDevice.h"
#include "ScreenApp.h"
#include "engine/ui/Group.h"
#include "frame/ResourceManager.h"
#include "hunt/GameModeUI.h"
#include "localisation/LanguageManager.h"

namespace {

// Games of the shipped games file.
constexpr int kGenerationSix = 5;
// These are the values Select takes for a game, not generation numbers, as the 5 above shows.
constexpr int kGenerationSeven = 7;

class HuntScreenTest : public ScreenApp {
 protected:
  // The two odds texts, which always agree.
  std::string Odds() {
    const std::string odds = TextOf("GameUI/cgView1/prob1");
    // A mismatch is reported without stopping the test, and the caller still gets the first
    // layout's text. Any test that reads the odds through here therefore checks both layouts.
    EXPECT_EQ(TextOf("GameUI/cgView2/prob2"), odds);
    return odds;
  }

  std::string OddsIn(bool percentage) {
    // The call flips the view instead of setting it, so it is made only when the other view is
    // showing. The chosen view stays on after the return.
    if (hunt().showPercentage() != percentage) hunt().ChangeProbabilityView();
    return Odds();
  }

  // The path must name an object with a Group, since the result of the lookup is used without a
  // check.
  float Opacity(std::string_view layout) {
    return Object(layout).GetComponent<engine::ui::Group>()->alpha();
  }
};

TEST_F(HuntScreenTest, OpensOnTheHuntStateAsLoaded) {
  EXPECT_EQ(TextOf("GameUI/cgView1/chain1"), "0");
  EXPECT_EQ(TextOf("GameUI/cgView2/chain2"), "0");
  EXPECT_EQ(TextOf("GameUI/PPCard/pp"), "0");
  EXPECT_EQ(TextOf("GameModeUI/mode"), hunt().mode()->name());
  EXPECT_EQ(TextOf("GameUI/modeText"), hunt().mode()->name());
  EXPECT_EQ(Object("GameModeUI/gameImage").GetComponent<engine::ui::Image>()->sprite(),
            hunt().game()->sprite);
  EXPECT_EQ(Opacity("GameUI/cgView1"), 1.0f);
  // The second layout is hidden by its opacity and its objects stay in place, which is why its
  // texts can be read and compared while it is not shown.
  EXPECT_EQ(Opacity("GameUI/cgView2"), 0.0f);
}

TEST_F(HuntScreenTest, ShowsTheOddsOfTheMethodInBothViews) {
  // With the charm the chance is three times as large: 3/4096 is 1/1365.3, shown as 1/1365 and
  // 0.073%. The last two rows give the same odds at 40 and at 300, so a chain far past 40 changes
  // nothing.
  const struct {
    int game;
    const char* method;
    bool charm;
    int chain;
    const char* percentage;
    const char* odds;
  } cases[] = {
      {kGenerationSix, "Wild", false, 0, "0.024%", "1/4096"},
      {kGenerationSix, "Wild", true, 0, "0.073%", "1/1365"},
      {kGenerationSix, "Radar", false, 40, "0.5%", "1/200"},
      {kGenerationSix, "Radar", false, 300, "0.5%", "1/200"},
  };
  for (const auto& testCase : cases) {
    Select(testCase.game, testCase.method);
    // The charm is a toggle and keeps its state from row to row, so it is flipped only on a
    // difference: on for the second row, off again for the third.
    if (hunt().shinyCharm() != testCase.charm) hunt().ChangeShinyCharmValue();
    hunt().ChangeChainValue(std::to_string(testCase.chain));
    EXPECT_EQ(OddsIn(true), testCase.percentage) << testCase.method << " " << testCase.chain;
    EXPECT_EQ(OddsIn(false), testCase.odds) << testCase.method << " " << testCase.chain;
  }
}

TEST_F(HuntScreenTest, AGermanDeviceWritesTheOddsWithItsDecimalComma) {
  // The fixture has already started an app, so that one is destroyed before another starts in the
  // wanted language.
  app_.reset();
  Start("German");
  Select(kGenerationSix, "Wild");
  EXPECT_EQ(OddsIn(true), "0,024%");
}

// The stored method keeps its name; only what the screen shows is translated.
TEST_F(HuntScreenTest, TheMethodShowsInTheSelectedLanguageAndFollowsAChange) {
  app_.reset();
  Start("Spanish");
  Select(kGenerationSix, "Wild");
  EXPECT_EQ(TextOf("GameModeUI/mode"), "Salvaje");
  EXPECT_EQ(TextOf("GameUI/modeText"), "Salvaje");
  glint::LanguageManager::Instance()->ChangeLanguage(glint::DeviceLanguage::English);
  // The new language is read from the labels after one frame.
  app_->RunFrames(1);
  EXPECT_EQ(TextOf("GameModeUI/mode"), "Wild");
  EXPECT_EQ(TextOf("GameUI/modeText"), "Wild");
}

TEST_F(HuntScreenTest, TheCharmRedrawsTheOddsAndItsIcon) {
  Select(kGenerationSix, "Wild");
  // The pointer is kept across the tap, so the test also relies on the icon being recoloured in
  // place and not replaced.
  const auto* icon = Object("GameUI/shinyImage").GetComponent<engine::ui::Image>();
  EXPECT_FLOAT_EQ(icon->color().a, 0.6f);
  Tap("GameUI/ChangeShinyCharmValue");
  EXPECT_TRUE(hunt().shinyCharm());
  EXPECT_FLOAT_EQ(icon->color().a, 1.0f);
  EXPECT_EQ(Odds(), "1/1365");
}

TEST_F(HuntScreenTest, HintsShowOnlyForTheMethodsThatHaveThem) {
  Select(kGenerationSeven, "SOS");
  const struct {
    int chain;
    const char* ha;
    // The chain goes 30, 9, 20, so the hints have to fall as well as rise. At 9 the hints stay
    // visible with their lowest values, which differs from a method that has none.
    const char* ivs;
  } cases[] = {{30, "15% HA", "4 IVs"}, {9, "0% HA", "1 IVs"}, {20, "10% HA", "3 IVs"}};
  for (const auto& testCase : cases) {
    hunt().ChangeChainValue(std::to_string(testCase.chain));
    EXPECT_EQ(TextOf("GameUI/cgView1/ha1"), testCase.ha);
    EXPECT_EQ(TextOf("GameUI/cgView2/ha2"), testCase.ha);
    EXPECT_EQ(TextOf("GameUI/cgView1/iv1"), testCase.ivs);
    EXPECT_EQ(TextOf("GameUI/cgView2/iv2"), testCase.ivs);
  }
  Select(kGenerationSeven, "Wild");
  // The same game with another method: the hint objects are switched off, not just emptied.
  EXPECT_FALSE(IsActive("GameUI/cgView1/ha1"));
  EXPECT_FALSE(IsActive("GameUI/cgView1/iv1"));
}

TEST_F(HuntScreenTest, TheButtonsOfTheShownLayoutCount) {
  Tap("GameUI/cgView1/IncreaseChain");
  Tap("GameUI/cgView1/IncreaseChain");
  Tap("GameUI/cgView1/DecreaseChain");
  // Two up and one down leave 1 with the step at its starting value of 1. The taps go to the first
  // layout only, yet both layouts must show the count.
  EXPECT_EQ(hunt().chain(), 1);
  EXPECT_EQ(TextOf("GameUI/cgView1/chain1"), "1");
  EXPECT_EQ(TextOf("GameUI/cgView2/chain2"), "1");
  Tap("GameUI/PPCard/IncreasePP");
  Tap("GameUI/PPCard/IncreasePP");
  Tap("GameUI/PPCard/DecreasePP");
  EXPECT_EQ(TextOf("GameUI/PPCard/pp"), "1");
  Tap("GameUI/PPCard/ResetPP");
  EXPECT_EQ(TextOf("GameUI/PPCard/pp"), "0");
}

TEST_F(HuntScreenTest, TheCounterButtonsSayTheStepTheyMoveBy) {
  const struct {
    const char* typed;
    const char* up;
    const char* down;
    int afterOneTap;
  } cases[] = {
      {"1", "+", "\u2212", 1},
      {"5", "+5", "\u22125", 5},
      {"10", "+10", "\u221210", 10},
      {"250", "+250", "\u2212250", 250},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Back to zero for each row, so that the count after one tap is the step itself and not a
    // running sum.
    hunt().SetChain(0);
    TypeInto("GameUI/StepCard/StepSize", c.typed);
    app_->RunFrames(1);
    for (const char* layout : {"GameUI/cgView1/", "GameUI/cgView2/"}) {
      EXPECT_EQ(TextOf(std::string(layout) + "IncreaseChain/Text"), c.up);
      EXPECT_EQ(TextOf(std::string(layout) + "DecreaseChain/Text"), c.down);
    }
    Tap("GameUI/cgView1/IncreaseChain");
    EXPECT_EQ(hunt().chain(), c.afterOneTap);
  }
}

TEST_F(HuntScreenTest, SwitchingTheLayoutTwiceReturnsToTheFirst) {
  const auto* picture = Object("GameModeUI/ChangeView/viewImage").GetComponent<engine::ui::Image>();
  EXPECT_EQ(picture->sprite(), "view1");
  Tap("GameModeUI/ChangeView/ChangeViewUI");
  EXPECT_FALSE(hunt().inView1());
  EXPECT_EQ(picture->sprite(), "view2");
  EXPECT_EQ(Opacity("GameUI/cgView1"), 0.0f);
  EXPECT_EQ(Opacity("GameUI/cgView2"), 1.0f);

  // The shown layout's buttons take touches; no touch reaches the hidden layout's.
  Tap("GameUI/cgView2/IncreaseChain");
  EXPECT_EQ(hunt().chain(), 1);
  engine::GameObject& hidden = Object("GameUI/cgView1/IncreaseChain");
  const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(hidden).center();
  // Something else may lie at that point, or nothing at all, so the test rules out only the hidden
  // button itself.
  const auto* reached = app_->engine().ui().events().Raycast(scene(), centre);
  EXPECT_TRUE(reached == nullptr || &reached->gameObject() != &hidden);

  Tap("GameModeUI/ChangeView/ChangeViewUI");
  EXPECT_TRUE(hunt().inView1());
  EXPECT_EQ(picture->sprite(), "view1");
  EXPECT_EQ(Opacity("GameUI/cgView1"), 1.0f);
  EXPECT_EQ(Opacity("GameUI/cgView2"), 0.0f);
}

TEST_F(HuntScreenTest, ConfirmedEditsGoThroughTheHuntState) {
  const struct {
    const char* typed;
    int chain;
    const char* shown;
  } cases[] = {{"42", 42, "42"}, {"-5", 0, "0"}, {"123456", 9999, "9999"}, {"", 9999, "9999"}};
  for (const auto& testCase : cases) {
    TypeInto("GameUI/cgView1/chain1", testCase.typed);
    EXPECT_EQ(hunt().chain(), testCase.chain) << testCase.typed;
    EXPECT_EQ(TextOf("GameUI/cgView1/chain1"), testCase.shown) << "the field shows the count";
  }
  TypeInto("GameUI/PPCard/pp", "12");
  EXPECT_EQ(hunt().pp(), 12);
}

TEST_F(HuntScreenTest, TypingIntoANumberFieldReplacesItsNumber) {
  hunt().ChangeChainValue("100");
  hunt().ChangePPValue("20");
  const struct {
    const char* field;
    // A pointer to the getter lets one loop check both the chain and the PP field.
    int (glint::ShinyManager::*value)() const;
  } cases[] = {{"GameUI/cgView1/chain1", &glint::ShinyManager::chain},
               {"GameUI/PPCard/pp", &glint::ShinyManager::pp}};
  for (const auto& testCase : cases) {
    Tap(testCase.field);
    // Typed straight after the tap, with nothing deleted first. If the tap left the old number in
    // place, the chain field would hold something like 100500 instead of 500.
    platform_.QueueTyping("500");
    platform_.QueueEditKey(engine::EditKey::Enter);
    app_->RunFrames(1);
    EXPECT_EQ((hunt().*testCase.value)(), 500) << testCase.field;
  }
}

TEST_F(HuntScreenTest, TheHuntTimeFollowsTheClockAndAStoppedClockLeavesNothingDue) {
  app_->RunFor(3.0);
  EXPECT_EQ(TextOf("GameUI/HuntTime"), "Time 00:00:00");
  // With no count the clock is stopped: the screen has no redraw or routine due soon.
  EXPECT_GT(app_->engine().SecondsUntilDue(), 10.0);

  // The first count starts the clock, so the three seconds before it are not in the total: two
  // more seconds show 00:00:02.
  hunt().IncreaseChain();
  app_->RunFor(2.0);
  EXPECT_EQ(TextOf("GameUI/HuntTime"), "Time 00:00:02");
  // A running clock has to redraw at least once a second.
  EXPECT_LE(app_->engine().SecondsUntilDue(), 1.0);
}

TEST_F(HuntScreenTest, AToastCoversNoControlSoTheFooterStillTakesTaps) {
  // Saving with a count of 0 brings up the toast, and the next tap must get past it to the footer.
  Tap("Footer/EndChain");
  ASSERT_NE(scene().Find("Notices/Toast/Card/Message"), nullptr) << "nothing to save at 0";
  Tap("Footer/OpenChainMenu");
  EXPECT_EQ(glint::ResourceManager::Instance()->GetCurrentMenu(), "ChainMenu");
}

TEST_F(HuntScreenTest, TheHeaderStepsThroughGamesAndMethods) {
  const int firstGame = hunt().gameSelected();
  Tap("GameModeUI/ChangeNextMode");
  // Moves off the first method before the game changes. Otherwise the later check for method 0
  // would pass even if a new game kept the old index.
  EXPECT_EQ(hunt().modeSelected(), 1);
  EXPECT_EQ(TextOf("GameModeUI/mode"), hunt().mode()->name());
  Tap("GameModeUI/ChangeNextGame");
  EXPECT_NE(hunt().gameSelected(), firstGame);
  EXPECT_EQ(hunt().modeSelected(), 0);
  EXPECT_EQ(Object("GameUI/cgView2/gameImage").GetComponent<engine::ui::Image>()->sprite(),
            hunt().game()->sprite);
}

TEST_F(HuntScreenTest, TheOptionsButtonClosesAnOpenPanel) {
  // With no panel open, the back key opens the exit panel. The options button must then close that
  // panel and not open the options over it.
  platform_.QueueBackKey();
  app_->RunFrames(1);
  glint::ResourceManager& screens = *glint::ResourceManager::Instance();
  EXPECT_EQ(screens.GetCurrentPanel(), "ExitPanel");
  glint::GameModeUI::Instance()->OpenCloseOptions();
  EXPECT_EQ(screens.GetCurrentPanel(), "");
}

TEST_F(HuntScreenTest, ALaterHeaderRemovesItselfAndTheLiveOneStays) {
  glint::GameModeUI* live = glint::GameModeUI::Instance();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live, Object("GameModeUI").GetComponent<glint::GameModeUI>());
  scene().CreateObject("LaterHeader").AddComponent<glint::GameModeUI>(glint::GameModeUI::Fields{});
  // The extra header is gone from the scene within one frame, and the instance still points to the
  // first.
  app_->RunFrames(1);
  EXPECT_EQ(scene().Find("LaterHeader"), nullptr);
  EXPECT_EQ(glint::GameModeUI::Instance(), live);
}

TEST_F(HuntScreenTest, AnAppStartedBesideTheLiveOneHasAHeaderOfItsOwn) {
  glint::GameModeUI* first = glint::GameModeUI::Instance();
  ASSERT_NE(first, nullptr);
  {
    // Declared before the second app, so it outlives that app when the block ends.
    headless::HeadlessPlatform platform;
    glint::test::MakeReturningDevice(platform.preferences());
    glint::App other(platform);
    EXPECT_EQ(glint::GameModeUI::Instance(), nullptr) << "a new app starts with no header";
    other.RunFor(1.0);
    glint::GameModeUI* own = glint::GameModeUI::Instance();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, first);
    EXPECT_EQ(&own->gameObject(), other.engine().scene().Find("Menus/MainMenu/GameModeUI"));
  }
  // The second app was destroyed at the end of the block, and the instance must be the first app's
  // header again, not null.
  EXPECT_EQ(glint::GameModeUI::Instance(), first);
}

TEST_F(HuntScreenTest, TheExitPanelCancelsAndQuits) {
  platform_.QueueBackKey();
  app_->RunFrames(1);
  // The panel lies outside the hunt screen, so the button is looked up from the scene root. The
  // lambda returns nothing because ASSERT_NE needs a void function, and a failed assertion leaves
  // only the lambda, not the test.
  auto tapPanel = [&](const char* button) {
    engine::GameObject* control = scene().Find(std::string("Panels/ExitPanel/Card/") + button);
    ASSERT_NE(control, nullptr) << button;
    const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(*control).center();
    platform_.QueuePointer(engine::PointerEvent::Kind::Down, centre);
    platform_.QueuePointer(engine::PointerEvent::Kind::Up, centre);
    app_->RunFrames(2);
  };
  tapPanel("CloseCurrentPanel");
  EXPECT_EQ(glint::ResourceManager::Instance()->GetCurrentPanel(), "");
  // Cancelling closed the panel, so the back key has to open it again before the quit button can
  // be tapped.
  platform_.QueueBackKey();
  app_->RunFrames(1);
  tapPanel("QuitApplication");
  EXPECT_TRUE(app_->engine().hasQuit());
}

}  // namespace
