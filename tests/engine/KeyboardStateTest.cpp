/*
 * Checks how a keyboard moves from open to answered, using a scripted keyboard that reports its
 * effects as lines of text. Open takes effect at once, while Confirm and Cancel only leave an
 * answer that the next BeginFrame makes visible. The fixture collects the reported lines, so a
 * test can compare both the state and what was announced.
 */
#include "engine/KeyboardState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Event.h"
#include "headless/ScriptedKeyboard.h"

// The answer rules every platform keyboard shares, through the scripted one.
namespace {

using engine::KeyboardStatus;
using ::testing::ElementsAre;

class KeyboardStateTest : public ::testing::Test {
 protected:
  KeyboardStateTest() {
    effectsToken_ =
        onEffect_.Subscribe([this](const std::string& line) { effects_.push_back(line); });
  }

  // Must come before the keyboard, which is constructed with it.
  engine::Event<const std::string&> onEffect_;
  headless::ScriptedKeyboard keyboard_{onEffect_};
  std::vector<std::string> effects_;

 private:
  // Declared last, so it is destroyed before the event and before the vector its handler writes
  // to.
  engine::Subscription effectsToken_;
};

TEST_F(KeyboardStateTest, AnAnswerLandsInTheNextFrameAndStaysActiveForThatFrame) {
  EXPECT_FALSE(keyboard_.isActive());
  keyboard_.Open("Hunt");
  EXPECT_TRUE(keyboard_.isActive());
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Visible);
  EXPECT_EQ(keyboard_.text(), "Hunt");
  ASSERT_TRUE(keyboard_.Confirm("Hunt 2"));
  // The answer was accepted but has not landed, so a reader in this frame still sees the old
  // status and text.
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Visible);
  EXPECT_EQ(keyboard_.text(), "Hunt");
  keyboard_.BeginFrame();
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Done);
  EXPECT_EQ(keyboard_.text(), "Hunt 2");
  EXPECT_TRUE(keyboard_.isActive());
  keyboard_.BeginFrame();
  // Only the activity ends with the second BeginFrame; the status stays Done for late readers.
  EXPECT_FALSE(keyboard_.isActive());
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Done);
  EXPECT_THAT(effects_, ElementsAre("keyboard open Hunt", "keyboard done Hunt 2"));
}

TEST_F(KeyboardStateTest, OneAnswerPerOpeningAndNoneWhileClosed) {
  EXPECT_FALSE(keyboard_.Cancel());
  keyboard_.Open("");
  ASSERT_TRUE(keyboard_.Cancel());
  EXPECT_FALSE(keyboard_.Confirm("late"));
  keyboard_.BeginFrame();
  EXPECT_FALSE(keyboard_.Confirm("finished")) << "a finished keyboard takes no answer";
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Canceled);
  EXPECT_EQ(keyboard_.text(), "");
  EXPECT_THAT(effects_, ElementsAre("keyboard open ", "keyboard cancel"));
}

TEST_F(KeyboardStateTest, ReopeningDropsAnAnswerThatHasNotLanded) {
  keyboard_.Open("first");
  ASSERT_TRUE(keyboard_.Confirm("dropped"));
  // Opening again discards the pending answer, so the BeginFrame below has nothing to land.
  keyboard_.Open("second");
  keyboard_.BeginFrame();
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Visible);
  EXPECT_EQ(keyboard_.text(), "second");
  ASSERT_TRUE(keyboard_.Cancel());
  keyboard_.BeginFrame();
  EXPECT_EQ(keyboard_.status(), KeyboardStatus::Canceled);
  EXPECT_EQ(keyboard_.text(), "second");
}

TEST_F(KeyboardStateTest, TextThatIsNotUtf8IsCleanedAsTheStoreWouldClean) {
  keyboard_.Open("Old \xED\xA0\x80");
  // Each of the three bytes that form no valid UTF-8 becomes its own replacement character.
  EXPECT_EQ(keyboard_.text(), "Old \uFFFD\uFFFD\uFFFD");
  ASSERT_TRUE(keyboard_.Confirm("New \xFF"));
  keyboard_.BeginFrame();
  EXPECT_EQ(keyboard_.text(), "New \uFFFD");
}

}  // namespace
