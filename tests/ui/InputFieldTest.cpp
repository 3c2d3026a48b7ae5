/*
 * Tests text editing in an input field, from focus by tap through typed text and editing keys to
 * the confirmed or cancelled result. Input is queued on the platform and takes effect when the
 * engine runs a frame, so each step queues, runs a frame and then checks. Confirmed texts are
 * collected in ended_ through the field's onEndEdit event, which tells a confirmed edit from a
 * cancelled one.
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
    // The limit of 6 characters holds for each field made here, and several tests rely on it.
    auto& field = object.AddComponent<InputField>(type, 6);
    field.SetText(text);
    // Subscribing after SetText() keeps the initial text out of ended_ in any case.
    subscriptions_.push_back(
        field.onEndEdit.Subscribe([this](const std::string& text) { ended_.push_back(text); }));
    return field;
  }

  // Text is queued before the keys, and both are handled in one frame, so the keys act on the text
  // just typed. A test that needs the keys first makes two calls.
  void Type(const std::string& text, std::vector<EditKey> keys = {}) {
    platform_.QueueTyping(text);
    for (EditKey key : keys) platform_.QueueEditKey(key);
    engine_.RunFrame();
  }

  std::vector<std::string> ended_;
  // Declared after ended_, so it is destroyed before the vector that its callbacks write to.
  engine::Subscriptions subscriptions_;
};

TEST_F(InputFieldTest, ATapFocusesAndEnterConfirmsTheTypedText) {
  auto& field = AddField(ContentType::Standard, "12");
  Tap({100, 40});
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(platform_.textInputActive());
  // The 3 makes 123 and the two backspaces leave 1, to which the next call adds its text before
  // Enter confirms it.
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
  // The letter, the second sign, the point and the space are dropped. The leading sign counts
  // towards the limit of 6, so only five digits fit and 6789 is lost.
  Type("-a1-2.3 456789");
  EXPECT_EQ(field.text(), "-12345");
}

TEST_F(InputFieldTest, TheBackKeyCancelsTheEditAndIsNotSeenAsBack) {
  auto& field = AddField(ContentType::Standard, "40");
  Tap({100, 40});
  Type("1");
  // The edit had reached 401; cancelling restores the 40 from before the focus and raises no
  // onEndEdit.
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
  // This key ends the edit, so the field has no focus by the end of the frame, yet the app must
  // not see the key in that frame.
  platform_.QueueKey({"enter"});
  engine_.RunFrame();
  EXPECT_FALSE(field.isFocused());
  EXPECT_TRUE(engine_.input().keys().empty());
  platform_.QueueKey({"space"});
  engine_.RunFrame();
  ASSERT_EQ(engine_.input().keys().size(), 1u) << "with no field focused the key is the app's";
  platform_.keyboard().Open("");
  platform_.QueueKey({"space"});
  engine_.RunFrame();
  EXPECT_TRUE(engine_.input().keys().empty()) << "the on-screen keyboard is open";
}

TEST_F(InputFieldTest, TappingElsewhereConfirmsTheEdit) {
  auto& field = AddField(ContentType::Standard, "7");
  Tap({100, 40});
  Type("7");
  // The field covers 200 by 80 units from the origin, so this point is well outside it.
  Tap({600, 900});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"77"}));
}

// Each case starts from a focused field holding `start`, the caret at its end, and presses the
// keys in turn.
struct EditCase {
  const char* name;
  const char* start;
  std::vector<EditKey> keys;
  // Typed in a frame of its own after all the keys.
  const char* typed;
  const char* text;
  // Counted in code points, not bytes, and read after the typing.
  std::size_t caret;
  const char* selected;
};

// In TypingReplacesTheSelection the caret starts at 4, two SelectLeft keys select cd, and X takes
// their place, which gives abX with the caret at 3.
TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndWorkOnTheSelection) {
  const std::vector<EditCase> cases = {
      {"TypesAtTheCaret", "ac", {EditKey::Left}, "b", "abc", 2, ""},
      {"HomeAndEnd", "bc", {EditKey::Home}, "a", "abc", 1, ""},
      {"EndAfterHome", "ab", {EditKey::Home, EditKey::End}, "c", "abc", 3, ""},
      {"BackspaceBeforeTheCaret", "abc", {EditKey::Left, EditKey::Backspace}, "", "ac", 1, ""},
      {"DeleteAfterTheCaret", "abc", {EditKey::Home, EditKey::Delete}, "", "bc", 0, ""},
      {"ShiftArrowsSelect",
       "abcd",
       {EditKey::SelectLeft, EditKey::SelectLeft},
       "",
       "abcd",
       2,
       "cd"},
      {"ShiftHomeSelectsToTheStart",
       "abcd",
       {EditKey::Left, EditKey::SelectHome},
       "",
       "abcd",
       0,
       "abc"},
      {"TypingReplacesTheSelection",
       "abcd",
       {EditKey::SelectLeft, EditKey::SelectLeft},
       "X",
       "abX",
       3,
       ""},
      {"ArrowLandsOnTheSelectionsEdge",
       "abcd",
       {EditKey::SelectAll, EditKey::Left},
       "",
       "abcd",
       0,
       ""},
      // Select all, then backspace: the whole text goes, not one character.
      {"SelectAllThenBackspaceClears",
       "Night run",
       {EditKey::SelectAll, EditKey::Backspace},
       "",
       "",
       0,
       ""},
      {"CodePointsNotBytes", "é🦊", {EditKey::Left, EditKey::Backspace}, "", "🦊", 0, ""},
      {"ArrowsStopAtTheEnds",
       "ab",
       {EditKey::Right, EditKey::Home, EditKey::Left},
       "",
       "ab",
       0,
       ""},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto& field = AddField(ContentType::Standard, c.start);
    Tap({100, 40});
    // Keys and typing in frames of their own, as a person presses them.
    for (EditKey key : c.keys) Type("", {key});
    Type(c.typed);
    EXPECT_EQ(field.text(), c.text);
    EXPECT_EQ(field.caret(), c.caret);
    EXPECT_EQ(field.SelectedText(), c.selected);
    Tap({600, 900});
    // The fields of all cases sit at the same spot, so the old one must be gone, after a frame,
    // before the next is added and tapped.
    engine_.scene().Destroy(field.gameObject());
    engine_.RunFrame();
  }
}

TEST_F(InputFieldTest, CopyCutAndPasteGoThroughTheSystemClipboard) {
  auto& field = AddField(ContentType::Standard, "Golden");
  Tap({100, 40});
  Type("", {EditKey::SelectAll, EditKey::Copy});
  EXPECT_EQ(platform_.ClipboardText(), "Golden");
  // End drops the selection and three SelectLeft keys select den. Its removal leaves room for
  // three characters, so only Gol of the copied Golden goes in.
  Type("", {EditKey::End, EditKey::SelectLeft, EditKey::SelectLeft, EditKey::SelectLeft,
            EditKey::Paste});
  EXPECT_EQ(field.text(), "GolGol") << "the paste replaces the selection, within the limit of 6";
  // The paste left the caret at the end, so selecting to the start takes in the whole text for the
  // cut.
  Type("", {EditKey::SelectHome, EditKey::Cut});
  EXPECT_EQ(platform_.ClipboardText(), "GolGol");
  EXPECT_EQ(field.text(), "");
  // With nothing selected, copy and cut leave the clipboard alone.
  Type("ab", {EditKey::Copy, EditKey::Cut});
  EXPECT_EQ(platform_.ClipboardText(), "GolGol");
  EXPECT_EQ(field.text(), "ab");
}

// A key and letters pressed within one frame act in the order they were pressed.
TEST_F(InputFieldTest, KeysAndTextOfOneFrameKeepTheirOrder) {
  auto& field = AddField(ContentType::Standard, "");
  Tap({100, 40});
  // Left puts the caret between a and c, b makes abc, and Home sends the last character to the
  // front, with the caret after it.
  platform_.QueueTyping("ac");
  platform_.QueueEditKey(EditKey::Left);
  platform_.QueueTyping("b");
  platform_.QueueEditKey(EditKey::Home);
  platform_.QueueTyping(">");
  engine_.RunFrame();
  EXPECT_EQ(field.text(), ">abc");
  EXPECT_EQ(field.caret(), 1u);
}

TEST_F(InputFieldTest, ANumberFieldTakesNoDigitBeforeItsSign) {
  auto& field = AddField(ContentType::IntegerNumber, "-5");
  Tap({100, 40});
  Type("", {EditKey::Home});
  // The caret stands before the sign: a digit there would break the number, and a second sign is
  // not allowed.
  Type("1-");
  EXPECT_EQ(field.text(), "-5");
}

TEST_F(InputFieldTest, SettingTheTextFromCodeConfirmsNothing) {
  auto& field = AddField(ContentType::Standard, "1");
  field.SetText("2");
  EXPECT_TRUE(ended_.empty());
  // Unlike SetText(), SubmitText() counts as a confirmed edit and raises onEndEdit.
  field.SubmitText("3");
  EXPECT_EQ(ended_, (std::vector<std::string>{"3"}));
}

}  // namespace
