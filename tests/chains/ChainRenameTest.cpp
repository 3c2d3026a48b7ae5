/*
 * Drives a chain's rename through the platform's keyboard, on an app booted over the scripted
 * headless platform. Rename passes ChainManager::EditChain a callback and the current name; a test
 * then confirms, cancels or presses back, and runs frames before it looks at the outcome. Two
 * lists carry that outcome: effects_ holds the platform's keyboard effects in order, received_ the
 * texts that reached the callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppSession.h"
#include "chains/ChainManager.h"
#include "frame/ResourceManager.h"
#include "frame/ScreenNames.h"
#include "localisation/LanguageManager.h"

namespace {

using glint::ChainManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A booted app with every outside effect of the headless platform noted.
class ChainRenameTest : public ::testing::Test {
 protected:
  ChainRenameTest() {
    // Subscribed before Boot, so a keyboard opened during boot would be noted too and break the
    // exact lists the tests expect. Effects that don't start with "keyboard" are dropped, which
    // lets those lists name keyboard events alone.
    effectToken_ = session_.platform().onEffect.Subscribe([this](const std::string& effect) {
      if (effect.starts_with("keyboard")) effects_.push_back(effect);
    });
    session_.Boot();
  }

  ChainManager& chains() { return *ChainManager::Instance(); }
  headless::ScriptedKeyboard& keyboard() { return session_.platform().scriptedKeyboard(); }
  // Starts a rename whose confirmed texts are noted under the tag.
  void Rename(const std::string& tag, const std::string& currentName) {
    // The tag is captured by value because the callback runs after Rename has returned. It goes
    // before the text: tag "second:" and text "C" are noted as "second:C".
    chains().EditChain([this, tag](const std::string& text) { received_.push_back(tag + text); },
                       currentName);
  }

  glint::test::AppSession session_;
  std::vector<std::string> effects_;
  std::vector<std::string> received_;
  // Declared last and therefore destroyed first, before the list its handler writes to and the
  // session it belongs to.
  engine::Subscription effectToken_;
};

TEST_F(ChainRenameTest, AConfirmedTextReachesTheCallbackOnceAndUnfiltered) {
  Rename("", "Old name");
  EXPECT_THAT(effects_, ElementsAre("keyboard open Old name"));
  session_.app().RunFrames(3);
  EXPECT_THAT(received_, IsEmpty()) << "still typing";
  // Quotes, a full stop, an apostrophe, an underscore and a digit must all arrive, as the whole
  // text is compared.
  ASSERT_TRUE(keyboard().Confirm("New \"one\". it's_2"));
  session_.app().RunFrames(3);
  EXPECT_THAT(received_, ElementsAre("New \"one\". it's_2"));
}

// The keys of the keyboard speak the app's language, not the platform's.
TEST_F(ChainRenameTest, TheKeyboardsKeysAreCaptionedInTheSelectedLanguage) {
  glint::LanguageManager::Instance()->ChangeLanguage(glint::DeviceLanguage::German);
  Rename("", "Old name");
  EXPECT_EQ(keyboard().title(), "Jagd umbenennen");
  EXPECT_EQ(keyboard().confirmCaption(), "Fertig");
  EXPECT_EQ(keyboard().cancelCaption(), "Abbrechen");
}

TEST_F(ChainRenameTest, ACancelledRenameChangesNothing) {
  Rename("", "Old name");
  ASSERT_TRUE(keyboard().Cancel());
  session_.app().RunFrames(3);
  EXPECT_THAT(received_, IsEmpty());
  EXPECT_THAT(effects_, ElementsAre("keyboard open Old name", "keyboard cancel"));
}

// The keyboard lies over the chain list: the back key dismisses it and leaves the list open.
TEST_F(ChainRenameTest, TheBackKeyDismissesTheKeyboardBeforeTheScreenUnderIt) {
  glint::ResourceManager& screens = *glint::ResourceManager::Instance();
  screens.LoadMenu(glint::screen::kChainMenu);
  session_.app().RunFrames(2);
  Rename("", "Old name");
  session_.platform().QueueBackKey();
  // One press is queued but several frames run: the press must be used up by the keyboard and not
  // reach the list in a later frame. The second press below then closes the list.
  session_.app().RunFrames(3);
  EXPECT_THAT(received_, IsEmpty());
  EXPECT_THAT(effects_, ElementsAre("keyboard open Old name", "keyboard cancel"));
  EXPECT_EQ(screens.GetCurrentMenu(), glint::screen::kChainMenu);
  session_.platform().QueueBackKey();
  session_.app().RunFrames(1);
  EXPECT_EQ(screens.GetCurrentMenu(), glint::screen::kMainMenu);
}

TEST_F(ChainRenameTest, ANewRenameReplacesTheCallbackOfAnEarlierOne) {
  Rename("first:", "A");
  // Starts while the first rename is still open. The single confirm must give "second:C" alone, so
  // the first callback is dropped and not called with either text.
  Rename("second:", "B");
  ASSERT_TRUE(keyboard().Confirm("C"));
  session_.app().RunFrame();
  EXPECT_THAT(received_, ElementsAre("second:C"));
}

}  // namespace
