// The diagnostic loader reports the legacy files on the debug log and changes nothing on disk.
#include "persistence/DataManagerObsolete.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Fixtures.h"
#include "LegacyFolder.h"
#include "diagnostics/MobileDebug.h"
#include "diagnostics/MobileDebugState.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "headless/HeadlessPlatform.h"

namespace {

using namespace glint;
using namespace glint::test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The wording speaks of a file deleted and made anew, yet the report test expects the folder and
// its bytes to be unchanged.
constexpr const char* kCorrupt =
    "Error: el fichero está corrupto. Se ha borrado y creado uno nuevo";
constexpr const char* kCorruptV1 = "Error: el fichero antiguo v1 está corrupto.";

// Save files by name, each the copy of a fixture.
using Files = std::vector<std::pair<std::string, std::string>>;

// An engine with a debug console, on a device whose data folder holds the given save files.
class Device {
 public:
  // The files and the data path must be in place before a loader is added, because the loader
  // reads them at once. The console has to exist by then as well, or its lines would have nowhere
  // to appear.
  explicit Device(const Files& files) {
    for (const auto& [name, fixture] : files) folder_.PutFixture(name, fixture);
    platform_.deviceFacts().persistentDataPath = folder_.dataPath();
    engine_.assets().Add(debugState_);
    // The console makes its lines from this template by name; DebugLines relies on the Text that
    // it adds.
    engine_.scene().RegisterTemplate(
        "Line", [](engine::GameObject& line) { line.AddComponent<engine::ui::Text>(); });
    engine::GameObject& console = engine_.scene().CreateObject("Console");
    content_ = &console.CreateChild("Content");
    console.AddComponent<MobileDebug>(content_, nullptr, "Line");
    // Records the engine's log separately from the console, since some messages, such as "hola",
    // are expected only there.
    log_ =
        engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
          platformLog_.push_back(std::string(engine::LogLevelName(level)) + ": " + text);
        });
  }

  // Makes a new object at each call. The report is complete on return, without running a frame.
  DataManagerObsolete& Loader(std::string fileName = "GameInfo", std::string fileV1 = "GameInfo") {
    return engine_.scene().CreateObject("Loader").AddComponent<DataManagerObsolete>(
        std::move(fileName), std::move(fileV1));
  }

  // Each debug line's text, with its colour when it is not white.
  std::vector<std::string> DebugLines() const {
    std::vector<std::string> lines;
    for (const auto& line : content_->children()) {
      const auto* text = line->GetComponent<engine::ui::Text>();
      const engine::ui::Color color = text->style().color;
      // White has full blue and gets no suffix. Of the rest, no green means red and anything else
      // counts as yellow, so (1, 0, 0) gives " (red)" and (1, 1, 0) gives " (yellow)".
      const char* level = color.b == 1.0f ? "" : color.g == 0.0f ? " (red)" : " (yellow)";
      lines.push_back(text->text() + level);
    }
    return lines;
  }

  const LegacyFolder& folder() const { return folder_; }
  engine::Engine& engine() { return engine_; }
  const std::vector<std::string>& platformLog() const { return platformLog_; }

 private:
  // The members are destroyed from the bottom up: the log subscription goes before the engine, and
  // the engine before the platform it refers to.
  LegacyFolder folder_;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  MobileDebugState debugState_;
  engine::GameObject* content_ = nullptr;
  std::vector<std::string> platformLog_;
  engine::Subscription log_;
};

TEST(DataManagerObsolete, NamesItsSettingsAndListsTheSaveFolder) {
  Device device(Files{{"GameInfo", "v13_two_chains"}});
  device.Loader("GameInfo", "Old");
  const std::vector<std::string> lines = device.DebugLines();
  // Stops the test before the two lines are indexed.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "1. FileName: GameInfo | FileV1: Old (yellow)");
  EXPECT_EQ(lines[1], "2. " + device.folder().File("GameInfo").path().string());
}

struct Case {
  const char* name;
  Files files;
  std::vector<std::string> report;
  // The counter of the record kept, or -1 for none.
  int chain;
  // The complete engine log in order; an extra line fails the case.
  std::vector<std::string> platformLog;
};

// Only a missing current file makes the loader turn to the first-format one, which gives 77. The
// corrupt current file has the same readable file beside it, yet ends with an empty record whose
// counter is 0. A file that holds no save leaves no record at all, hence -1.
const Case kCases[] = {
    {"a format-1.3 file",
     {{"Current", "v13_two_chains"}},
     {"Se ha cargado el fichero de datos", "2"},
     1234,
     {}},
    {"an empty chain array",
     {{"Current", "v13_no_chains"}},
     {"Se ha cargado el fichero de datos", "0"},
     3,
     {}},
    {"no chain array",
     {{"Current", "v13_null_chains"}},
     {"Se ha cargado el fichero de datos", "No Chains"},
     9,
     {}},
    {"a file that holds no save",
     {{"Current", "not_a_save"}},
     {"Se ha cargado el fichero de datos", "No Data"},
     -1,
     {}},
    {"a corrupt file",
     {{"Current", "truncated"}, {"First", "v1_first_format"}},
     {std::string("") + kCorrupt + " (red)"},
     0,
     {"error: unexpected end of data reading value of member 'language' at offset 385: needs 4 "
      "bytes, 0 bytes left",
      "error: MS-NRBF reader"}},
    {"only a first-format file",
     {{"First", "v1_first_format"}},
     {"No se encuentra el fichero de datos (yellow)",
      "Se ha cargado el fichero de datos con los datos antiguos"},
     77,
     {"info: hola"}},
    {"a corrupt first-format file",
     {{"First", "corrupt_header"}},
     {"No se encuentra el fichero de datos (yellow)", std::string("") + kCorruptV1 + " (red)"},
     0,
     {"info: hola",
      "error: stream does not start with a SerializationHeader record at offset 0: found record "
      "type 0x7f",
      "error: MS-NRBF reader"}},
    {"no file", {}, {"No se encuentra el fichero de datos (yellow)"}, -1, {}},
};

TEST(DataManagerObsolete, ReportsWhatItReadsAndDeletesAndWritesNothing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new device for each case, so no loader, console line or log entry carries over.
    Device device(c.files);
    // Taken before the loader exists, to compare with the folder afterwards.
    const std::vector<std::string> before = device.folder().Entries();
    const DataManagerObsolete& loader = device.Loader("Current", "First");
    // After the settings and one line per file listed, without the line numbers.
    std::vector<std::string> report;
    const std::vector<std::string> lines = device.DebugLines();
    // With two files the report starts at index 3, after the settings and two listed paths. The
    // first ". " ends the line number, so "4. Error" becomes "Error" and later full stops in the
    // message do not matter.
    for (std::size_t i = 1 + c.files.size(); i < lines.size(); ++i)
      report.push_back(lines[i].substr(lines[i].find(". ") + 2));
    EXPECT_THAT(report, ElementsAreArray(c.report));
    EXPECT_THAT(device.platformLog(), ElementsAreArray(c.platformLog));
    if (c.chain < 0) {
      EXPECT_FALSE(loader.gameData.has_value());
    } else {
      // A corrupt file still has to leave a record, so its 0 is checked as a value and not taken
      // for absence.
      ASSERT_TRUE(loader.gameData.has_value());
      EXPECT_EQ(loader.gameData->chain, c.chain);
    }
    EXPECT_EQ(device.folder().Entries(), before);
    // Equal names would not reveal a rewritten file, so the contents are compared with the
    // fixtures too.
    for (const auto& [name, fixture] : c.files)
      EXPECT_EQ(device.folder().Bytes(name), FixtureBytes(fixture)) << name;
  }
}

TEST(DataManagerObsolete, MakesTheSaveFolderWhenThereIsNone) {
  Device device(Files{});
  // The file "x" serves only to find the folder's path. remove deletes a directory only when it is
  // empty, which holds because this device was given no files.
  std::filesystem::remove(device.folder().File("x").path().parent_path());
  device.Loader();
  EXPECT_THAT(device.folder().Entries(), ElementsAre("SaveData"));
}

TEST(DataManagerObsolete, ASecondLoaderStillReportsAndThenGoes) {
  Device device(Files{{"GameInfo", "v13_two_chains"}});
  DataManagerObsolete& first = device.Loader();
  // The second loader reads and reports before it goes, and Instance stays with the first. Its
  // reference must not be used after the frame below, which removes it.
  const DataManagerObsolete& second = device.Loader();
  EXPECT_TRUE(second.gameData.has_value());
  EXPECT_EQ(DataManagerObsolete::Instance(), &first);
  device.engine().RunFrame();
  int loaders = 0;
  // Filters by name because the console is also a child of the root.
  for (const auto& object : device.engine().scene().root().children())
    if (object->name() == "Loader") ++loaders;
  EXPECT_EQ(loaders, 1);
  EXPECT_EQ(DataManagerObsolete::Instance(), &first);
}

}  // namespace
