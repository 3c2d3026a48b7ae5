// Files written by a real .NET serialiser for the save classes, read into the legacy records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "LegacyFolder.h"
#include "SaveStream.h"
#include "nrbf/Reader.h"
#include "persistence/legacy/LegacyReadError.h"
#include "persistence/legacy/LegacyRecordReader.h"

namespace {

using namespace glint;
using namespace glint::test;

// Checks the legacy reading code against whole fixture files, both the ones it must accept and the
// ones it must refuse. Each accepted file goes two ways: parsed into a record and compared with
// the JSON kept for it, then written back from that record and compared with the file's own bytes.
// The root's class name decides in both cases which of the two record formats is used. The tests
// after that cover the conversion of a first-format file and the errors that refused files give.
struct SaveFixture {
  const char* name;
  // How the serialiser wrote repeated texts in that file.
  Strings strings;
};

// Each row runs through both parameterised tests, but `strings` matters only to the byte
// comparison. A wrong value there would leave the values read correct and make the rewritten
// stream differ.
const SaveFixture kSaveFixtures[] = {
    {"v13_two_chains", Strings::kDistinct},  {"v13_no_chains", Strings::kDistinct},
    {"v13_null_chains", Strings::kDistinct}, {"v13_same_string_twice", Strings::kShared},
    {"v1_first_format", Strings::kDistinct},
};

class SaveFixtureTest : public testing::TestWithParam<SaveFixture> {
 protected:
  std::string name() const { return GetParam().name; }
};

TEST_P(SaveFixtureTest, ReadsToExactlyTheExpectedValues) {
  const Json want = FixtureJson(name());
  // Stops here if the JSON describes a file that is not meant to be readable, before its class and
  // members are looked up.
  ASSERT_TRUE(want["valid"].get<bool>());
  LegacyFolder folder;
  const nrbf::Document document = folder.PutFixture("GameInfo", name()).Read();
  ASSERT_NE(document.root_object(), nullptr);
  // The root is a reference into `document`, so the document has to stay a named local for as long
  // as `root` is used.
  const nrbf::Object& root = *document.root_object();
  // Fatal on purpose: the branch below picks the reader by this class name, and its else branch
  // takes every other name for the first format.
  ASSERT_EQ(root.class_name(), want["class"].get<std::string>());
  if (root.class_name() == "GameData_1_3")
    EXPECT_EQ(ToJson(ReadGameData_1_3(root)), want["members"]);
  else
    EXPECT_EQ(ToJson(ReadGameData(root)), want["members"]);
}

// The streams the other tests build are only worth as much as their likeness to real files.
TEST_P(SaveFixtureTest, TheTestsStreamWriterLaysItOutByteForByte) {
  // The raw bytes are parsed directly, without a folder, because the same vector is the expected
  // result at the end.
  const std::vector<std::uint8_t> bytes = FixtureBytes(name());
  const nrbf::Result<nrbf::Document> document = nrbf::Read(bytes);
  // The result is dereferenced next, which needs a document to be there, so a failed parse has to
  // end the test here.
  ASSERT_TRUE(document.ok()) << document.error().message;
  const nrbf::Object& root = *document->root_object();
  // Bytes to record to bytes: equality means that the record kept every value and that the writer
  // chose the same layout as the file.
  if (root.class_name() == "GameData_1_3")
    EXPECT_EQ(Format13Stream(ReadGameData_1_3(root), GetParam().strings), bytes);
  else
    EXPECT_EQ(FirstFormatStream(ReadGameData(root), GetParam().strings), bytes);
}

// The fixture name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Legacy, SaveFixtureTest, testing::ValuesIn(kSaveFixtures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LegacyFixtures, AFirstFormatFileConvertsToFormat13) {
  LegacyFolder folder;
  const LegacySaveFile file = folder.PutFixture("GameInfo", "v1_first_format");
  Json want = FixtureJson("v1_first_format")["members"];
  // Makes sure the file really holds true. Otherwise the false expected below would not tell a
  // dropped `rated` from a copied one.
  ASSERT_TRUE(want["rated"].get<bool>());
  // What the first format lacks takes its 1.3 default, and `rated` is not carried over.
  Json converted = Json{{"chain", want["chain"]},
                        {"pp", want["pp"]},
                        {"view1Selected", want["view1Selected"]},
                        {"timeStarted", want["timeStarted"]},
                        {"timeQuit", want["timeQuit"]},
                        {"timerStarted", want["timerStarted"]},
                        {"secondsReduce", want["secondsReduce"]},
                        {"timeWithoutAdd", want["timeWithoutAdd"]},
                        {"gameSelected", want["gameSelected"]},
                        {"modeSelected", want["modeSelected"]},
                        {"shiny_charm_on", want["shiny_charm_on"]},
                        {"rated", false},
                        {"chains", want["chains"]},
                        {"language", 0},
                        {"percentage", false},
                        {"sound", want["sound"]}};
  // Both ways of reading must give the same converted record: the one that picks the format by the
  // root's class and the one that accepts the first format only.
  EXPECT_EQ(ToJson(ReadAnyFormat(file.Read())), converted);
  EXPECT_EQ(ToJson(ReadFirstFormat(file.Read())), converted);
}

// One file, the reading it is put through and the error expected. A fixture may have several rows,
// since the message depends on the reading as well as on the file.
struct Refusal {
  const char* fixture;
  // Which reading refuses it.
  GameData_1_3 (*read)(const nrbf::Document&);
  // Names the layer that refused the file, compared in full: the stream decoder or the step that
  // turns its objects into records.
  const char* source;
  // Only a part of the error text, searched for within it, so details such as the offset can be
  // left out of the table.
  const char* message;
};

const Refusal kRefusals[] = {
    // The runtime's own reader would take it; a stream must open with its header.
    {"corrupt_header", ReadAnyFormat, "MS-NRBF reader", "found record type 0x7f"},
    {"truncated", ReadAnyFormat, "MS-NRBF reader",
     "unexpected end of data reading value of member 'language'"},
    {"not_a_save", ReadAnyFormat, "legacy records",
     "the root object is of class 'Settings', not 'GameData_1_3' or 'GameData'"},
    {"not_a_save", ReadFirstFormat, "legacy records",
     "expected an object of class 'GameData', found one of class 'Settings'"},
    // Under the first format's name only that format is taken.
    {"v13_two_chains", ReadFirstFormat, "legacy records",
     "expected an object of class 'GameData', found one of class 'GameData_1_3'"},
};

TEST(LegacyFixtures, CorruptAndForeignFilesAreRefusedSayingWhy) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.fixture);
    // A new folder for each row, so no file of an earlier row can be read by mistake.
    LegacyFolder folder;
    const LegacySaveFile file = folder.PutFixture("GameInfo", refusal.fixture);
    try {
      refusal.read(file.Read());
      // Not fatal, so the remaining rows still run when one file is wrongly accepted.
      ADD_FAILURE() << "read without an error";
    } catch (const LegacyReadError& error) {
      EXPECT_EQ(error.source(), refusal.source);
      EXPECT_NE(std::string(error.what()).find(refusal.message), std::string::npos) << error.what();
    }
  }
}

}  // namespace
