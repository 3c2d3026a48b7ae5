/*
 * Checks the life of a text edit: a tap gives the field the focus, typed text and edit keys change
 * it, and Enter, a tap elsewhere or the back key ends it. Confirmed texts are collected in one
 * list through the field's end event, so a test can tell a confirmed edit from a cancelled one.
 * Several tests also check which keys the rest of the app gets to see meanwhile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::EditKey;
using engine::ui::ContentType;
using engine::ui::InputField;
using engine::ui::Layout;

class InputFieldTest : public UiFixture {
 protected:
  InputField& AddField(ContentType type, const std::string& text, float y = 0) {
    auto& object = Add("field", Layout::Box(0, y, 200, 80));
    object.AddComponent<engine::ui::Text>();
    // The 6 is the greatest length of the text, which the number field test runs into.
    auto& field = object.AddComponent<InputField>(type, 6);
    field.SetText(text);
    subscriptions_.push_back(
        field.onEndEdit.Subscribe([this](const std::string& text) { ended_.push_back(text); }));
    return field;
  }

  // The text is queued ahead of the keys and both are handled in one frame, so a Backspace here
  // also removes what was just typed.
  void Type(const std::string& text, std::vector<EditKey> keys = {}) {
    platform_.QueueTyping(text);
    for (EditKey key : keys) platform_.QueueEditKey(key);
    engine_.RunFrame();
  }

  std::vector<std::string> ended_;
  engine::Subscriptions subscriptions_;
};

TEST_F(InputFieldTest, ATapFocusesAndEnterConfirmsTheTypedText) {
  auto& field = AddField(ContentType::Standard, "12");
  Tap({100, 40});
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(platform_.textInputActive());
  // "12" becomes "123", and two Backspaces leave "1"; the next call appends to that and confirms.
  Type("3", {EditKey::Backspace, EditKey::Backspace});
  Type("é9", {EditKey::Enter});
  EXPECT_EQ(ended_, (std::vector<std::string>{"1é9"}));
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(platform_.textInputActive());
  EXPECT_EQ(field.gameObject().GetComponent<engine::ui::Text>()->text(), "1é9");
}

TEST_F(InputFieldTest, ANumberFieldTakesDigitsAndOneLeadingSignWithinItsLimit) {
  auto& field = AddField(ContentType::IntegerNumber, "");
  Tap({100, 40});
  // Letters, the point, the space and the second sign are dropped. What remains, "-123456789", is
  // cut after six characters, the sign included.
  Type("-a1-2.3 456789");
  EXPECT_EQ(field.text(), "-12345");
}

TEST_F(InputFieldTest, TheBackKeyCancelsTheEditAndIsNotSeenAsBack) {
  auto& field = AddField(ContentType::Standard, "40");
  Tap({100, 40});
  Type("1");
  // Cancelling brings back the text from before the edit, "40" and not "401", and uses up the key
  // press.
  platform_.QueueBackKey();
  engine_.RunFrame();
  EXPECT_FALSE(engine_.input().backKeyDown());
  EXPECT_EQ(field.text(), "40");
  EXPECT_TRUE(ended_.empty());
  platform_.QueueBackKey();
  engine_.RunFrame();
  EXPECT_TRUE(engine_.input().backKeyDown()) << "with no field focused the key is the app's";
}

TEST_F(InputFieldTest, KeysPressedWhileTextIsTypedAreTheTextsAlsoTheOneThatEndsIt) {
  auto& field = AddField(ContentType::Standard, "7");
  Tap({100, 40});
  platform_.QueueKey({"space"});
  engine_.RunFrame();
  EXPECT_TRUE(engine_.input().keys().empty());
  // The key ends the edit in this very frame, yet it must still not show up as a key for the app.
  platform_.QueueKey({"enter"});
  engine_.RunFrame();
  EXPECT_FALSE(field.isFocused());
  EXPECT_TRUE(engine_.input().keys().empty());
  platform_.QueueKey({"space"});
  engine_.RunFrame();
  ASSERT_EQ(engine_.input().keys().size(), 1u) << "with no field focused the key is the app's";
  // Opened directly, with no field focused: the open keyboard alone is enough to hold keys back.
  platform_.keyboard().Open("");
  platform_.QueueKey({"space"});
  engine_.RunFrame();
  EXPECT_TRUE(engine_.input().keys().empty()) << "the on-screen keyboard is open";
}

TEST_F(InputFieldTest, TappingElsewhereConfirmsTheEdit) {
  auto& field = AddField(ContentType::Standard, "7");
  Tap({100, 40});
  Type("7");
  Tap({600, 900});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"77"}));
}

TEST_F(InputFieldTest, SettingTheTextFromCodeConfirmsNothing) {
  auto& field = AddField(ContentType::Standard, "1");
  field.SetText("2");
  EXPECT_TRUE(ended_.empty());
  // Unlike SetText, this counts as a confirmation and raises the end event.
  field.SubmitText("3");
  EXPECT_EQ(ended_, (std::vector<std::string>{"3"}));
}

}  // namespace
