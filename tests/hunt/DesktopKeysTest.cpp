/*
 * Checks the path from the text of a key map to the action a key press triggers. KeyMap::Parse
 * turns text into bindings and a list of faults, KeyRepeatLimit thins out the repeats of a held
 * key, and DesktopKeys ties the map to a file in the data folder. The DesktopKeys tests call
 * OnBegin and OnFocus by hand and collect what is logged above Info level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "headless/HeadlessPlatform.h"
#include "hunt/DesktopKeys.h"
#include "hunt/KeyMap.h"
#include "hunt/KeyRepeatLimit.h"

namespace {

using glint::KeyAction;
using glint::KeyMap;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(KeyMapTest, TheDefaultKeysCountUpDownAndUndo) {
  const KeyMap::Read read = KeyMap::Parse(glint::kDefaultKeyMapText);
  // The default text is also what a new user gets as a file, so it must parse without a fault.
  EXPECT_THAT(read.faults, IsEmpty());
  // ElementsAre compares the order too, so moving lines in the default text can fail this.
  EXPECT_THAT(read.map.KeysOf(KeyAction::CountUp), ElementsAre("space", "enter", "plus", "up"));
  EXPECT_THAT(read.map.KeysOf(KeyAction::CountDown), ElementsAre("minus", "down"));
  EXPECT_THAT(read.map.KeysOf(KeyAction::Undo), ElementsAre("ctrl+z"));
  EXPECT_THAT(read.map.KeysOf(KeyAction::Redo), ElementsAre("ctrl+shift+z"));
  EXPECT_THAT(read.map.KeysOf(KeyAction::NextHunt), ElementsAre("tab"));
}

TEST(KeyMapTest, LinesAreReadLeniently) {
  const KeyMap::Read read = KeyMap::Parse(
      "# notes\r\n"
      "\n"
      "  Shift+Ctrl+Y  =  undo \r\n"
      "k = count-up\n"
      "k = count-down\n"
      "F5=redo");
  EXPECT_THAT(read.faults, IsEmpty());
  // Case, spaces and line endings do not matter, and modifiers are put in a fixed order:
  // "Shift+Ctrl+Y" is found as "ctrl+shift+y".
  EXPECT_EQ(read.map.ActionOf("ctrl+shift+y"), KeyAction::Undo);
  EXPECT_EQ(read.map.ActionOf("k"), KeyAction::CountUp) << "the first binding of a key stays";
  EXPECT_EQ(read.map.ActionOf("f5"), KeyAction::Redo);
  EXPECT_EQ(read.map.ActionOf("space"), std::nullopt) << "a file of its own replaces the defaults";
}

TEST(KeyMapTest, ALineThatNamesNoKeyOrNoActionIsLeftOutWithItsNumber) {
  // The four bad lines lack an equals sign, a usable key name, a known action and a key. Lines are
  // numbered from 1, and a fault does not stop the reading: the last line still binds "down".
  const KeyMap::Read read = KeyMap::Parse(
      "space = count-up\n"
      "space count-up\n"
      "+ = count-up\n"
      "a = jump\n"
      "= undo\n"
      "down = count-down\n");
  std::vector<int> lines;
  for (const KeyMap::Fault& fault : read.faults) lines.push_back(fault.line);
  EXPECT_THAT(lines, ElementsAre(2, 3, 4, 5));
  EXPECT_EQ(read.faults[2].text, "a = jump");
  EXPECT_EQ(read.map.ActionOf("down"), KeyAction::CountDown);
}

TEST(KeyRepeatLimitTest, AHeldKeyGetsThroughOncePerIntervalAndAPressAlways) {
  glint::KeyRepeatLimit limit(0.125);
  struct Step {
    const char* key;
    bool repeat;
    double at;
    bool passes;
  };
  // A repeat passes once 0.125 has gone by since the key last got through. The press at 0.2 passes
  // at once and starts the interval again, so the repeat at 0.3 is held, being 0.1 later, and the
  // one at 0.33 passes. "up" is not held back by "space".
  for (const Step& step : {
           Step{"space", false, 0.0, true},
           Step{"space", true, 0.03, false},
           Step{"space", true, 0.1, false},
           Step{"up", true, 0.1, true},
           Step{"space", true, 0.125, true},
           Step{"space", true, 0.2, false},
           Step{"space", false, 0.2, true},
           Step{"space", true, 0.3, false},
           Step{"space", true, 0.33, true},
       })
    EXPECT_EQ(limit.Pass({step.key, step.repeat}, step.at), step.passes)
        << step.key << " at " << step.at;
}

class DesktopKeysTest : public ::testing::Test {
 protected:
  DesktopKeysTest() {
    log_ = engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& t) {
      if (level != engine::LogLevel::Info) lines_.push_back(t);
    });
  }

  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  glint::test::TempFolder folder_;
  std::vector<std::string> lines_;
  // Declared last and so destroyed first, while the engine it listens to and the lines its handler
  // fills still exist.
  engine::Subscription log_;
};

TEST_F(DesktopKeysTest, AFolderWithoutAKeyMapGetsTheDocumentedDefault) {
  glint::DesktopKeys keys(folder_.path());
  keys.OnBegin();
  EXPECT_EQ(folder_.ReadFile(glint::DesktopKeys::kFileName),
            std::string(glint::kDefaultKeyMapText));
  EXPECT_EQ(keys.map().ActionOf("space"), KeyAction::CountUp);
  EXPECT_THAT(lines_, IsEmpty());
}

TEST_F(DesktopKeysTest, TheUsersFileIsReadAgainWhenTheWindowGetsTheFocusAndKeptAsItIs) {
  folder_.Write(glint::DesktopKeys::kFileName, "q = count-up\nnonsense\n");
  glint::DesktopKeys keys(folder_.path());
  keys.OnBegin();
  EXPECT_EQ(keys.map().ActionOf("q"), KeyAction::CountUp);
  // The bad second line is reported in the log, and the good first line is bound all the same.
  EXPECT_THAT(lines_, ElementsAre(HasSubstr("línea 2: \"nonsense\" no es TECLA = ACCIÓN")));
  folder_.Write(glint::DesktopKeys::kFileName, "w = count-up\n");
  // Losing the focus reads nothing, so the new binding appears only after the focus returns.
  keys.OnFocus(false);
  EXPECT_EQ(keys.map().ActionOf("w"), std::nullopt);
  keys.OnFocus(true);
  EXPECT_EQ(keys.map().ActionOf("w"), KeyAction::CountUp);
  // The user's short file is not filled up with the defaults.
  EXPECT_EQ(folder_.ReadFile(glint::DesktopKeys::kFileName), "w = count-up\n");
}

TEST_F(DesktopKeysTest, AKeyMapThatCannotBeReadGivesTheDefaultsAndSaysSo) {
  // A folder under the file's name makes the path exist but not be readable as a file, unlike the
  // missing file that gets the defaults written.
  std::filesystem::create_directory(folder_.path() / glint::DesktopKeys::kFileName);
  glint::DesktopKeys keys(folder_.path());
  keys.OnBegin();
  EXPECT_EQ(keys.map().ActionOf("space"), KeyAction::CountUp);
  EXPECT_THAT(lines_, ElementsAre(HasSubstr("no se puede leer el mapa de teclas")));
}

TEST_F(DesktopKeysTest, WithoutADataFolderTheDefaultsHoldAndNoFileIsWritten) {
  // An empty path stands for no data folder; file() is then empty too, and the defaults come from
  // memory.
  glint::DesktopKeys keys({});
  keys.OnBegin();
  EXPECT_TRUE(keys.file().empty());
  EXPECT_EQ(keys.map().ActionOf("down"), KeyAction::CountDown);
}

}  // namespace
