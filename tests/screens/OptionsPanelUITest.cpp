/*
 * Checks the options panel in a booted app: its language arrows, switches, account buttons, backup
 * line and tutorial button. The first fixture opens the shipped panel over the hunt screen and
 * works it by taps. Another test boots a session of its own with a server as backend, and the
 * second fixture builds a bare panel with three flags and calls its methods directly. Language and
 * hunt state live in shared instances, so tests also change them from outside and expect the open
 * panel to follow.
 */
#include "screens/OptionsPanelUI.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "AppSession.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ResourceManager.h"
#include "hunt/GameModeUI.h"
#include "hunt/ShinyManager.h"
#include "hunt/TutorialUI.h"
#include "localisation/LanguageManager.h"

namespace {

using glint::DeviceLanguage;
using glint::OptionsPanelUI;
using glint::test::AppSession;
using ::testing::ElementsAreArray;

// Looks the instance up on each call and uses it without a check, so it may be called only once a
// session has booted.
glint::LanguageManager& Languages() { return *glint::LanguageManager::Instance(); }
std::string Selected() { return glint::DeviceLanguageName(Languages().selectedLanguage()); }

// The booted app with the options panel open over the hunt screen.
class OptionsPanelTest : public ::testing::Test {
 protected:
  // The order matters: the app must be booted before a panel can be loaded, and the frame after
  // that lets the panel take its place before a test looks for its controls.
  OptionsPanelTest() {
    session_.Boot();
    glint::ResourceManager::Instance()->LoadPanel("OptionsPanel");
    session_.app().RunFrames(1);
  }

  engine::GameObject& Control(std::string_view path) {
    engine::GameObject* panel = session_.app().engine().scene().Find("Panels/OptionsPanel/Card");
    engine::GameObject* control = panel != nullptr ? panel->FindChild(path) : nullptr;
    EXPECT_NE(control, nullptr) << path;
    // A reference has to be returned even when the control is missing, so the scene root stands in
    // after the failure is recorded.
    return control != nullptr ? *control : session_.app().engine().scene().root();
  }

  std::string TextOf(std::string_view path) {
    const auto* text = Control(path).GetComponent<engine::ui::Text>();
    // The fallback matches no expected label, so a control without a text fails the comparison and
    // does not crash.
    return text != nullptr ? text->shownText() : "<no label>";
  }

  std::string FlagShown() {
    return Control("Flag/flagImage").GetComponent<engine::ui::Image>()->sprite();
  }

  void Tap(std::string_view path) {
    const engine::ui::Vec2 centre = engine::ui::RectTransform::RectOf(Control(path)).center();
    session_.platform().QueuePointer(engine::PointerEvent::Kind::Down, centre);
    // Press and release are queued at the same point and handled in the same frame, which makes a
    // tap and not a drag.
    session_.platform().QueuePointer(engine::PointerEvent::Kind::Up, centre);
    session_.app().RunFrames(1);
  }

  AppSession session_;
};

TEST_F(OptionsPanelTest, TheArrowsStepThroughTheShippedLanguagesAndWrapAround) {
  const std::vector<std::string> shipped = Languages().GetLanguages();
  ASSERT_EQ(Selected(), shipped.front());
  std::vector<std::string> forwards;
  for (std::size_t step = 0; step < shipped.size(); ++step) {
    Tap("NextLanguage");
    forwards.push_back(Selected());
    EXPECT_EQ(FlagShown(), "flag_" + Selected());
  }
  // One tap for each language should give the shipped list moved on by one: from English the first
  // tap gives the second language, and the last tap comes back to English.
  std::vector<std::string> expected(shipped.begin() + 1, shipped.end());
  expected.push_back(shipped.front());
  EXPECT_THAT(forwards, ElementsAreArray(expected));

  // The loop ended on the first language, so one step back must wrap to the last, and one step on
  // must return to the first.
  Tap("PreviousLanguage");
  EXPECT_EQ(Selected(), shipped.back());
  EXPECT_EQ(TextOf("Flag/LanguageName"), "Español");
  Tap("NextLanguage");
  EXPECT_EQ(TextOf("Flag/LanguageName"), "English");
}

TEST_F(OptionsPanelTest, TheOddsViewFollowsTheHuntStateWhileOpen) {
  EXPECT_EQ(TextOf("ChangeProbabilityView/Text"), "1/N");
  Tap("ChangeProbabilityView");
  EXPECT_TRUE(glint::ShinyManager::Instance()->showPercentage());
  EXPECT_EQ(TextOf("ChangeProbabilityView/Text"), "%");
  glint::ShinyManager::Instance()->ChangeProbabilityView();
  // No frame runs between the call and this check, so the label has to change during the call
  // itself.
  EXPECT_EQ(TextOf("ChangeProbabilityView/Text"), "1/N");
}

TEST_F(OptionsPanelTest, TheEffectsSwitchShowsItsStateInTheCurrentLanguage) {
  EXPECT_EQ(TextOf("ChangeFX/Text"), "On");
  Tap("ChangeFX");
  EXPECT_EQ(TextOf("ChangeFX/Text"), "Off");
  // The switch is off at this point, so the label must change from Off to Aus: a new language
  // translates the state without altering it.
  Languages().ChangeLanguage(DeviceLanguage::German);
  EXPECT_EQ(TextOf("ChangeFX/Text"), "Aus");
  Tap("ChangeFX");
  EXPECT_EQ(TextOf("ChangeFX/Text"), "An");
}

TEST_F(OptionsPanelTest, TheSupportLineShowsTheLabelAloneWhileSignedOut) {
  // The label keeps its trailing space, with no ID after it.
  EXPECT_EQ(TextOf("supportIDText"), "Player ID: ");
}

// This build has no addresses for the maker's accounts: a follow button says so and opens
// nothing.
TEST_F(OptionsPanelTest, AFollowButtonWithoutAnAddressSaysSo) {
  Tap("Videos/OpenURL");
  EXPECT_TRUE(session_.platform().openedUrls().empty());
  const engine::GameObject* toast =
      session_.app().engine().scene().Find("Notices/Toast/Card/Message");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->GetComponent<engine::ui::Text>()->text(),
            "This link has no address in this version of Glint.");
}

// Where the backup lives: the embedded service keeps it in the data folder, a server has its
// address.
TEST_F(OptionsPanelTest, TheBackupLineSaysWhereTheBackupLives) {
  EXPECT_EQ(TextOf("BackupWhere"), "Backup: on this device only");
  Languages().ChangeLanguage(DeviceLanguage::French);
  session_.app().RunFrames(1);
  EXPECT_EQ(TextOf("BackupWhere"), "Sauvegarde : sur cet appareil uniquement");
}

// Makes its own session instead of using the fixture, because the backend is chosen when the
// session is created.
TEST(OptionsPanelBackupTest, WithAServerTheBackupLineNamesItsAddress) {
  // A closed port on this machine: every request fails at once, and boot goes on.
  AppSession session(
      std::make_shared<engine::MemoryPreferences>(),
      glint::AppOptions{.backend = {service_client::BackendKind::Http, "http://127.0.0.1:9"}});
  session.Boot();
  glint::ResourceManager::Instance()->LoadPanel("OptionsPanel");
  session.app().RunFrames(1);
  const engine::GameObject* line =
      session.app().engine().scene().Find("Panels/OptionsPanel/Card/BackupWhere");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<engine::ui::Text>()->shownText(), "Backup: http://127.0.0.1:9");
}

TEST_F(OptionsPanelTest, TheTutorialShowsAgainOnTheHuntScreenInPlaceOfThePanel) {
  engine::GameObject* overlay = session_.app().engine().scene().Find("Menus/MainMenu/Tutorial");
  ASSERT_NE(overlay, nullptr);
  // Ends the tutorial first, so that the overlay is known to be hidden and the tap on the button
  // is what shows it again.
  glint::GameModeUI::Instance()->gameObject().GetComponent<glint::TutorialUI>()->EndTutorial();
  ASSERT_FALSE(overlay->activeSelf());
  Tap("Tutorial");
  EXPECT_TRUE(overlay->activeSelf());
  EXPECT_EQ(glint::ResourceManager::Instance()->GetCurrentPanel(), "");
}

// A panel configured with fewer flags than there are tables, so the selected language can
// lack one.
// The panel names every shipped language in its own words, and the maker's accounts in the
// selected one.
TEST_F(OptionsPanelTest, NamesTheOfferedLanguagesAndTheAccountsInTheSelectedOne) {
  EXPECT_EQ(TextOf("LanguageCaption"),
            "Languages: English, Fran\u00E7ais, Deutsch, Italiano, Portugu\u00EAs, Espa\u00F1ol");
  EXPECT_EQ(TextOf("Posts/OpenURL/Text"), "Posts");
  Languages().ChangeLanguage(DeviceLanguage::German);
  session_.app().RunFrames(1);
  // Only the leading word is translated. The list of names is the same as in English, since each
  // language is written in its own words.
  EXPECT_EQ(TextOf("LanguageCaption"),
            "Sprachen: English, Fran\u00E7ais, Deutsch, Italiano, Portugu\u00EAs, Espa\u00F1ol");
  EXPECT_EQ(TextOf("Posts/OpenURL/Text"), "Beitr\u00E4ge");
}

// A panel on a plain object with flags for English, French and German only. A test can therefore
// select a language the panel has no picture for.
class FewFlagsTest : public ::testing::Test {
 protected:
  OptionsPanelUI& Open() {
    session_.Boot();
    engine::GameObject& object = session_.app().engine().scene().CreateObject("FewFlags");
    // Starts with a name none of the flags uses, so a later match shows that the panel set the
    // picture.
    image_ = &object.AddComponent<engine::ui::Image>("none shown yet");
    OptionsPanelUI::Fields fields{.flags = {{"en", DeviceLanguage::English},
                                            {"fr", DeviceLanguage::French},
                                            {"de", DeviceLanguage::German}},
                                  .flagImage = image_};
    auto& panel = object.AddComponent<OptionsPanelUI>(std::move(fields));
    // The panel gets a frame to start before the test uses it.
    session_.app().RunFrames(1);
    return panel;
  }

  AppSession session_;
  // Null until Open has run. The scene owns the image, so this pointer is good only while the
  // session lives.
  engine::ui::Image* image_ = nullptr;
};

TEST_F(FewFlagsTest, TheArrowsWrapAtBothEnds) {
  OptionsPanelUI& panel = Open();
  Languages().ChangeLanguage(DeviceLanguage::German);
  // German is the last of the three flags, so the next step goes to English, the first, and the
  // step back from there goes to German again.
  panel.NextLanguage();
  EXPECT_EQ(Languages().selectedLanguage(), DeviceLanguage::English);
  EXPECT_EQ(image_->sprite(), "en");
  panel.PreviousLanguage();
  EXPECT_EQ(Languages().selectedLanguage(), DeviceLanguage::German);
  EXPECT_EQ(image_->sprite(), "de");
}

TEST_F(FewFlagsTest, ALanguageWithoutAFlagKeepsThePictureAndStepsToEitherEnd) {
  OptionsPanelUI& panel = Open();
  // Each pass selects Spanish, which has no place among the flags. From there the next step must
  // land on the first flag and the previous step on the last.
  for (const auto& [step, expected] :
       {std::pair{&OptionsPanelUI::NextLanguage, DeviceLanguage::English},
        std::pair{&OptionsPanelUI::PreviousLanguage, DeviceLanguage::German}}) {
    // Read anew in each pass, because the step at the end of the first pass moves to another
    // language.
    const std::string before = image_->sprite();
    Languages().ChangeLanguage(DeviceLanguage::Spanish);
    // Makes sure the language did change, so that the unchanged picture is due to the missing flag
    // and not to a refused change.
    ASSERT_EQ(Languages().selectedLanguage(), DeviceLanguage::Spanish);
    EXPECT_EQ(image_->sprite(), before);
    (panel.*step)();
    EXPECT_EQ(Languages().selectedLanguage(), expected);
  }
}

}  // namespace
