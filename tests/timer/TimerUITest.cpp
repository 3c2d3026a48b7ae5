/*
 * Checks the small display of seconds since the last count change: it starts blank, shows 0 to 59
 * and then goes blank again. The fixture adds the component to its own text object in a booted
 * app, and the tests change the count through ShinyManager, which the display follows while it is
 * active.
 */
#include "timer/TimerUI.h"

#include <gtest/gtest.h>

#include "AppSession.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "hunt/ShinyManager.h"

namespace {

using glint::ShinyManager;

// A booted app with a seconds display on the scene, started and showing a stale text.
class TimerUITest : public ::testing::Test {
 protected:
  TimerUITest() {
    session_.Boot();
    engine::GameObject& object = engine::ui::AddUiObject(session_.app().engine().scene().root(),
                                                         "Timer", engine::ui::Layout::Fill());
    // The leftover text makes the later check for a blank display prove that the component cleared
    // it.
    text_ = &object.AddComponent<engine::ui::Text>("stale");
    object.AddComponent<glint::TimerUI>(*text_);
    session_.app().RunFrame();
  }

  const std::string& shown() const { return text_->text(); }
  void Run(double seconds) { session_.app().RunFor(seconds); }

  glint::test::AppSession session_;
  engine::ui::Text* text_ = nullptr;
};

TEST_F(TimerUITest, ItStartsBlankAndCountsTheSecondsSinceTheLastCountChangeUpTo59) {
  EXPECT_EQ(shown(), "");
  ShinyManager::Instance()->IncreaseChain();
  // No frame has run since the count, so the display changes within the call itself.
  EXPECT_EQ(shown(), "0");
  Run(1.0);
  EXPECT_EQ(shown(), "1");
  Run(58.0);
  EXPECT_EQ(shown(), "59");
  Run(1.0);
  // 1 + 58 + 1 s make 60, which is past the last second shown.
  EXPECT_EQ(shown(), "");
  Run(5.0);
  EXPECT_EQ(shown(), "");
}

TEST_F(TimerUITest, EveryCountChangeStartsAgainFromZero) {
  ShinyManager::Instance()->IncreaseChain();
  Run(30.0);
  EXPECT_EQ(shown(), "30");
  ShinyManager::Instance()->ChangeChainValue("0");
  EXPECT_EQ(shown(), "0");
  // Without the restart 89 s would have passed and the display would be blank.
  Run(59.0);
  EXPECT_EQ(shown(), "59");
}

TEST_F(TimerUITest, AResetOfTheHuntBlanksItAtOnce) {
  ShinyManager::Instance()->IncreaseChain();
  Run(10.0);
  // The reset sets the count to 0 first, which restarts the display, and then blanks it.
  ShinyManager::Instance()->Reset();
  EXPECT_EQ(shown(), "");
  // A display that was only cleared but still counting would show a number again.
  Run(3.0);
  EXPECT_EQ(shown(), "");
}

TEST_F(TimerUITest, HiddenItStopsListeningAndBlanks) {
  ShinyManager::Instance()->IncreaseChain();
  Run(3.0);
  text_->gameObject().SetActive(false);
  EXPECT_EQ(shown(), "");
  // Hidden, the display no longer hears of count changes, so this one must not start it.
  ShinyManager::Instance()->IncreaseChain();
  Run(2.0);
  EXPECT_EQ(shown(), "");
}

}  // namespace
