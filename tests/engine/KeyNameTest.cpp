/*
 * Checks the spelling of key names and the way a key press is filed into a frame's input.
 * CanonicalKeyName turns a written name into one form or nothing. AddKeyPress appends to the
 * frame's keys and, for editing keys, also to editKeys, together with the amount of text typed so
 * far.
 */
#include "engine/KeyName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace {

using ::testing::ElementsAre;

// Case and blanks around the parts don't matter, and modifiers come out in the order ctrl, alt,
// shift. A repeated or unknown modifier, a missing key, or a function key outside f1 to f24 or
// with a leading zero gives no name.
TEST(KeyNameTest, AWrittenNameHasOneCanonicalFormOrNone) {
  struct Case {
    const char* written;
    std::optional<std::string> canonical;
  };
  for (const Case& c : {
           Case{"space", "space"},
           Case{" Enter ", "enter"},
           Case{"PLUS", "plus"},
           Case{"Z", "z"},
           Case{"shift+ctrl+z", "ctrl+shift+z"},
           Case{"Shift + Alt + Ctrl + F12", "ctrl+alt+shift+f12"},
           Case{"f24", "f24"},
           Case{"f25", std::nullopt},
           Case{"f0", std::nullopt},
           Case{"f01", std::nullopt},
           Case{"+", std::nullopt},
           Case{"ctrl+", std::nullopt},
           Case{"ctrl+ctrl+z", std::nullopt},
           Case{"meta+z", std::nullopt},
           Case{"escape", std::nullopt},
           Case{"", std::nullopt},
           Case{"é", std::nullopt},
       })
    EXPECT_EQ(engine::CanonicalKeyName(c.written), c.canonical) << c.written;
}

TEST(KeyNameTest, EditingKeysAlsoReachTheFocusedField) {
  engine::FrameInput input;
  engine::AddKeyPress(input, {"enter"});
  engine::AddKeyPress(input, {"space"});
  engine::AddKeyPress(input, {"backspace"});
  for (const char* name : {"shift+left", "ctrl+a", "ctrl+c", "ctrl+x", "ctrl+v", "shift+insert",
                           "home", "shift+end", "ctrl+z", "left"})
    engine::AddKeyPress(input, {name});
  using engine::EditKey;
  // Thirteen presses give eleven edits: space and ctrl+z have none, and ctrl+v and shift+insert
  // both paste.
  std::vector<EditKey> edits;
  for (const engine::EditKeyPress& press : input.editKeys) edits.push_back(press.key);
  EXPECT_THAT(edits, ElementsAre(EditKey::Enter, EditKey::Backspace, EditKey::SelectLeft,
                                 EditKey::SelectAll, EditKey::Copy, EditKey::Cut, EditKey::Paste,
                                 EditKey::Paste, EditKey::Home, EditKey::SelectEnd, EditKey::Left));
  ASSERT_EQ(input.keys.size(), 13u)
      << "every key also goes to the app, which drops them while typing";
  EXPECT_EQ(input.keys[1].name, "space");
}

// A key keeps its place among the text typed in the same frame.
TEST(KeyNameTest, AnEditingKeyKnowsHowMuchTextCameBeforeIt) {
  engine::FrameInput input;
  input.typedText = "ab";
  engine::AddKeyPress(input, {"left"});
  // Text grows from two characters to three between the presses, so the recorded positions must
  // differ.
  input.typedText += "c";
  engine::AddKeyPress(input, {"home"});
  ASSERT_EQ(input.editKeys.size(), 2u);
  EXPECT_EQ(input.editKeys[0].typedBefore, 2u);
  EXPECT_EQ(input.editKeys[1].typedBefore, 3u);
}

}  // namespace
