/*
 * Compares a plain input field with one that selects its whole text on gaining the focus. A
 * parameterized test gives either kind a first edit after a tap and checks the text that is left.
 * Another test follows the selection itself, from the tap into the draw list and on to the end of
 * the edit.
 */
#include "ui/InputFieldSelect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ComponentFixture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::ContentType;

class InputFieldSelectTest : public ComponentFixture {
 protected:
  // Field is the plain or the selecting input field; both are built from the content type alone,
  // so the same helper serves both.
  template <typename Field>
  Field& AddField(const std::string& text, ContentType type = ContentType::Standard) {
    engine::GameObject& object = Add("Name", engine::ui::Layout::Box(100, 100, 400, 80));
    object.AddComponent<engine::ui::Text>();
    Field& field = object.AddComponent<Field>(type);
    field.SetText(text);
    return field;
  }

  // Focuses by a tap, then types in the next frame.
  void TapAndType(const std::string& typed, bool backspace) {
    // The centre of the box that AddField() makes: 100 + 400 / 2 and 100 + 80 / 2.
    Tap({300, 140});
    platform_.QueueTyping(typed);
    if (backspace) platform_.QueueEditKey(engine::EditKey::Backspace);
    engine_.RunFrame();
  }
};

struct EditCase {
  bool selectsAll;
  ContentType type;
  const char* initial;
  const char* typed;
  // Pressed after the typed text, in the same frame.
  bool backspace;
  const char* shown;
};

class EditAfterFocusTest : public InputFieldSelectTest,
                           public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditAfterFocusTest, ShowsWhatTheFirstEditLeaves) {
  const EditCase& c = GetParam();
  // Both kinds are held as the base class, so the same edit and check run on either.
  engine::ui::InputField& field = c.selectsAll
                                      ? static_cast<engine::ui::InputField&>(
                                            AddField<glint::InputFieldSelect>(c.initial, c.type))
                                      : AddField<engine::ui::InputField>(c.initial, c.type);
  TapAndType(c.typed, c.backspace);
  EXPECT_EQ(field.text(), c.shown);
}

// With all selected, Night replaces Old run; in the plain field the caret is at the end, so an
// exclamation mark is added there. For x4 the refused x leaves the selection in place, and 4 then
// replaces 123.
INSTANTIATE_TEST_SUITE_P(
    Edits, EditAfterFocusTest,
    ::testing::Values(EditCase{true, ContentType::Standard, "Old run", "Night", false, "Night"},
                      EditCase{true, ContentType::Standard, "Old run", "", true, ""},
                      EditCase{false, ContentType::Standard, "Old run", "!", false, "Old run!"},
                      EditCase{false, ContentType::Standard, "Old run", "", true, "Old ru"},
                      // Nothing typed is accepted: the text and its selection stay.
                      EditCase{true, ContentType::IntegerNumber, "123", "x", false, "123"},
                      EditCase{true, ContentType::IntegerNumber, "123", "x4", false, "4"}));

TEST_F(InputFieldSelectTest, GainingTheFocusSelectsAllAndTheSelectionIsShownUntilTheEditEnds) {
  auto& field = AddField<glint::InputFieldSelect>("Old run");
  Tap({300, 140});
  ASSERT_TRUE(field.isFocused());
  EXPECT_TRUE(field.isAllSelected());
  const auto commands = engine::ui::BuildDrawList(Scene());
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].text, "Old run");
  ASSERT_TRUE(commands[0].edit.has_value());
  // Old run has seven characters, so a full selection runs from 0 up to 7.
  EXPECT_EQ(commands[0].edit->selectionStart, 0u);
  EXPECT_EQ(commands[0].edit->selectionEnd, 7u);
  EXPECT_EQ(commands[0].clip, (engine::ui::Rect{100, 100, 400, 80})) << "clipped to the field";
  // The tap lands outside the field and ends the edit, which drops the selection but keeps the
  // text.
  Tap({650, 1000});
  EXPECT_FALSE(field.isAllSelected());
  EXPECT_EQ(field.text(), "Old run");
}

}  // namespace
