// The migration of a legacy save file at boot, through the whole app on a device's data folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppSession.h"
#include "LegacyFolder.h"
#include "RawDatabase.h"
#include "SaveStream.h"
#include "chains/ChainManager.h"
#include "engine/MemoryPreferences.h"
#include "hunt/ShinyManager.h"
#include "persistence/DataManager.h"
#include "sqlite/PreferencesStore.h"

namespace {

using namespace glint;
using namespace glint::test;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

struct Hunt {
  int game, mode, chain;
  bool charm, view1, percent;
  bool operator==(const Hunt&) const = default;
};

struct SavedChain {
  std::string name;
  int chain, game, mode;
  std::string date, time;
  bool operator==(const SavedChain&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Hunt& h) {
  return out << "game " << h.game << " mode " << h.mode << " chain " << h.chain << " charm "
             << h.charm << " view1 " << h.view1 << " percent " << h.percent;
}

std::ostream& operator<<(std::ostream& out, const SavedChain& c) {
  return out << "\"" << c.name << "\" " << c.chain << " game " << c.game << " mode " << c.mode
             << " \"" << c.date << "\" \"" << c.time << "\"";
}

Hunt HuntNow() {
  const ShinyManager& hunt = *ShinyManager::Instance();
  return {hunt.gameSelected(), hunt.modeSelected(), hunt.chain(),
          hunt.shinyCharm(),   hunt.inView1(),      hunt.showPercentage()};
}

std::vector<SavedChain> ChainsNow() {
  std::vector<SavedChain> chains;
  for (const auto& chain : ChainManager::Instance()->GetChains())
    chains.push_back({chain->name(), chain->chain(), chain->game(), chain->mode(), chain->date(),
                      chain->time()});
  return chains;
}

// One start of the app on the device whose data folder is `folder`, with its store there. The
// settings of the store's two file names can be changed before Boot.
std::unique_ptr<AppSession> Start(const LegacyFolder& folder,
                                  const sqlite::StoreOptions& storeOptions = {}) {
  auto session = std::make_unique<AppSession>(
      sqlite::OpenDeviceStore(folder.dataPath(), storeOptions).preferences);
  session->platform().deviceFacts().persistentDataPath = folder.dataPath();
  return session;
}

// The log lines of the legacy file among the errors.
std::vector<std::string> FileErrors(const AppSession& session) {
  std::vector<std::string> lines;
  for (const std::string& line : session.Lines(engine::LogLevel::Error))
    if (line.find("fichero") != std::string::npos) lines.push_back(line);
  return lines;
}

// The error lines from the first one that says `first` on, as many as `count`.
std::vector<std::string> ErrorsFrom(const AppSession& session, const std::string& first,
                                    std::size_t count) {
  const std::vector<std::string> lines = session.Lines(engine::LogLevel::Error);
  const auto start = std::find(lines.begin(), lines.end(), first);
  const std::size_t left = static_cast<std::size_t>(lines.end() - start);
  return {start, start + static_cast<std::ptrdiff_t>(std::min(count, left))};
}

struct Migrated {
  const char* fixture;
  Hunt hunt;
  std::vector<SavedChain> chains;
};

// What each fixture gives over the shipped games: the method positions are those of the
// shipped games' methods of those names.
const Migrated kMigrated[] = {
    {"v13_two_chains",
     {6, 2, 1234, true, false, true},
     {{"Night run", 512, 6, 2, "12/22/2026 10:02 PM", "01:02:05"},
      {"Second", 40, 5, 0, "1/3/2027 9:15 AM", "00:00:59"}}},
    {"v13_same_string_twice",
     {6, 0, 20, false, true, false},
     {{"Same name", 10, 6, 2, "2/1/2025 8:00 AM", "00:10:00"},
      {"Same name", 11, 6, 2, "2/2/2025 8:00 AM", "00:11:00"},
      {"", 12, 7, 0, "2/3/2025 8:00 AM", "00:12:00"}}},
    {"v13_no_chains", {0, 0, 3, false, true, false}, {}},
    {"v13_null_chains", {1, 0, 9, false, true, false}, {}},
    // Under the one name both formats share, the first format is read as such.
    {"v1_first_format",
     {4, 1, 77, true, true, false},
     {{"Old hunt", 300, 4, 3, "5/6/2018 3:04 PM", "10:00:00"}}},
};

TEST(Migration, TheFileIsTakenOverOnceAndItsValuesOutliveACrashRightAfterBoot) {
  for (const Migrated& m : kMigrated) {
    SCOPED_TRACE(m.fixture);
    LegacyFolder folder;
    const LegacySaveFile file = folder.PutFixture("GameInfo", m.fixture);
    {
      auto first = Start(folder);
      first->Boot();
      EXPECT_EQ(HuntNow(), m.hunt);
      EXPECT_THAT(ChainsNow(), ElementsAreArray(m.chains));
      EXPECT_EQ(ChainManager::Instance()->numChainsTotal(), 0);
      EXPECT_FALSE(file.Exists());
      EXPECT_THAT(FileErrors(*first), IsEmpty());
      // Gone without a pause or a quit: only what boot saved is left.
    }
    auto second = Start(folder);
    second->Boot();
    EXPECT_FALSE(DataManager::Instance()->isObsoleteLoad);
    EXPECT_EQ(HuntNow(), m.hunt);
    EXPECT_THAT(ChainsNow(), ElementsAreArray(m.chains));
  }
}

TEST(Migration, TheStoredHuntAndChainsGiveWayToTheLegacyFile) {
  LegacyFolder folder;
  {
    auto before = Start(folder);
    before->Boot();
    ShinyManager::Instance()->ChangeChainValue("55");
    ChainManager::Instance()->SetChainName("Stored");
    ChainManager::Instance()->SaveChain();
    before->Quit();
  }
  const LegacySaveFile file = folder.PutFixture("GameInfo", "v13_two_chains");
  auto session = Start(folder);
  session->Boot();
  EXPECT_EQ(HuntNow(), kMigrated[0].hunt);
  EXPECT_THAT(ChainsNow(), ElementsAreArray(kMigrated[0].chains));
  EXPECT_EQ(ChainManager::Instance()->numChainsTotal(), 0);
  EXPECT_FALSE(file.Exists());
}

// Adds a chain of that name to what the session holds, as the user would at the save panel.
void SaveChainNamed(const std::string& name) {
  ChainManager::Instance()->SetChainName(name);
  ChainManager::Instance()->SaveChain();
}

std::vector<std::string> ChainNames() {
  std::vector<std::string> names;
  for (const SavedChain& chain : ChainsNow()) names.push_back(chain.name);
  return names;
}

// A file that stays behind, as one that cannot be deleted does, is never migrated again: its old
// state would overwrite everything saved since. The next start only deletes it.
TEST(Migration, AFileLeftBehindAfterItsMigrationIsDeletedAndNeverReadAgain) {
  LegacyFolder folder;
  const LegacySaveFile file = folder.PutFixture("GameInfo", "v13_two_chains");
  {
    auto first = Start(folder);
    first->Boot();
    SaveChainNamed("After the update");
    ShinyManager::Instance()->ChangeChainValue("7");
    first->Quit();
  }
  folder.PutFixture("GameInfo", "v13_two_chains");
  auto second = Start(folder);
  second->Boot();
  EXPECT_FALSE(DataManager::Instance()->isObsoleteLoad);
  EXPECT_THAT(ChainNames(), ElementsAre("Night run", "Second", "After the update"));
  EXPECT_EQ(ShinyManager::Instance()->chain(), 7);
  EXPECT_EQ(ChainManager::Instance()->numChainsTotal(), 1);
  EXPECT_FALSE(file.Exists());
  EXPECT_THAT(second->Lines(engine::LogLevel::Info),
              Contains("Borrado el fichero antiguo " + file.path().string()));
}

// Boot's save finds the store held by another process; the pause's save, once it is free,
// completes the migration.
TEST(Migration, ALaterSaveCompletesAMigrationWhoseBootSaveFailed) {
  LegacyFolder folder;
  const LegacySaveFile file = folder.PutFixture("GameInfo", "v13_two_chains");
  {
    // The lock is held throughout the boot's save: no need to sit out the usual wait for it.
    auto first = Start(folder, {.busyTimeout = std::chrono::milliseconds(10)});
    RawDatabase other(std::filesystem::path(folder.dataPath()) / sqlite::kPreferencesFileName);
    ASSERT_TRUE(other.Execute("BEGIN IMMEDIATE"));
    first->Boot();
    ASSERT_TRUE(other.Execute("COMMIT"));
    EXPECT_TRUE(file.Exists());
    SaveChainNamed("After the update");
    first->Pause(std::chrono::seconds(1));
    EXPECT_FALSE(file.Exists());
  }
  auto second = Start(folder);
  second->Boot();
  EXPECT_FALSE(DataManager::Instance()->isObsoleteLoad);
  EXPECT_THAT(ChainNames(), ElementsAre("Night run", "Second", "After the update"));
}

struct Unreadable {
  const char* fixture;
  std::vector<std::string> errors;
};

const Unreadable kUnreadable[] = {
    {"corrupt_header",
     {"Error: el fichero está corrupto. Se ha borrado y creado uno nuevo",
      "stream does not start with a SerializationHeader record at offset 0: found record type "
      "0x7f",
      "MS-NRBF reader"}},
    {"truncated",
     {"Error: el fichero está corrupto. Se ha borrado y creado uno nuevo",
      "unexpected end of data reading value of member 'language' at offset 385: needs 4 bytes, 0 "
      "bytes left",
      "MS-NRBF reader"}},
    {"not_a_save",
     {"Error: el fichero está corrupto. Se ha borrado y creado uno nuevo",
      "the root object is of class 'Settings', not 'GameData_1_3' or 'GameData'",
      "legacy records"}},
};

// A user's data is never deleted because it could not be read.
TEST(Migration, AnUnreadableFileStaysTheStoreLoadsAndEveryStartSaysWhy) {
  for (const Unreadable& u : kUnreadable) {
    SCOPED_TRACE(u.fixture);
    LegacyFolder folder;
    {
      auto before = Start(folder);
      before->Boot();
      ShinyManager::Instance()->ChangeChainValue("55");
      before->Quit();
    }
    const LegacySaveFile file = folder.PutFixture("GameInfo", u.fixture);
    for (int start = 0; start < 2; ++start) {
      auto session = Start(folder);
      session->Boot();
      EXPECT_THAT(ErrorsFrom(*session, u.errors[0], u.errors.size()), ElementsAreArray(u.errors));
      EXPECT_THAT(FileErrors(*session), ElementsAre(u.errors[0]));
      EXPECT_FALSE(DataManager::Instance()->isObsoleteLoad);
      EXPECT_EQ(ShinyManager::Instance()->chain(), 55);
      EXPECT_TRUE(file.Exists());
      session->Quit();
    }
  }
}

TEST(Migration, AFileThatWouldExpandPastWhatASaveHoldsStaysWithItsErrorLines) {
  LegacyFolder folder;
  const std::vector<std::optional<ChainData>> oneChainTooOften(
      100'001,
      ChainData{.name = "Loop", .lenght = 1, .game = 6, .mode = "", .time = "", .date = ""});
  const LegacySaveFile file = folder.Put(
      "GameInfo",
      SaveStream("GameData_1_3", Format13Members(GameData_1_3{}, SharedArrayOf(oneChainTooOften))));
  auto session = Start(folder);
  session->Boot();
  EXPECT_FALSE(DataManager::Instance()->isObsoleteLoad);
  EXPECT_THAT(ChainsNow(), IsEmpty());
  EXPECT_TRUE(file.Exists());
  const std::string failure = "Error: el fichero está corrupto. Se ha borrado y creado uno nuevo";
  EXPECT_THAT(ErrorsFrom(*session, failure, 3),
              ElementsAre(failure,
                          "'chains' holds 100001 chains, more than the 100000 a save file can hold",
                          "legacy records"));
}

struct Choice {
  const char* name;
  // Which fixture lies under which file name; the settings are "Current" and "First".
  std::vector<std::pair<std::string, std::string>> files;
  // The counter taken over, or none.
  std::optional<int> chain;
  std::vector<std::string> remaining;
  std::string error;
};

const Choice kChoices[] = {
    {"only a first-format file", {{"First", "v1_first_format"}}, 77, {}, ""},
    {"both files",
     {{"Current", "v13_two_chains"}, {"First", "v1_first_format"}},
     1234,
     {"First"},
     ""},
    {"an unreadable current file hides the first-format one",
     {{"Current", "truncated"}, {"First", "v1_first_format"}},
     std::nullopt,
     {"Current", "First"},
     "Error: el fichero está corrupto. Se ha borrado y creado uno nuevo"},
    {"a format-1.3 file under the first format's name",
     {{"First", "v13_two_chains"}},
     std::nullopt,
     {"First"},
     "Error: el fichero antiguo v1 está corrupto."},
};

TEST(Migration, TheCurrentFormatsFileComesFirstAndTheFirstFormatsOnlyWithoutIt) {
  for (const Choice& c : kChoices) {
    SCOPED_TRACE(c.name);
    LegacyFolder folder;
    for (const auto& [name, fixture] : c.files) folder.PutFixture(name, fixture);
    auto session = Start(folder);
    DataManager::Instance()->fileName = "Current";
    DataManager::Instance()->fileV1 = "First";
    session->Boot();
    EXPECT_EQ(DataManager::Instance()->isObsoleteLoad, c.chain.has_value());
    EXPECT_EQ(ShinyManager::Instance()->chain(), c.chain.value_or(0));
    for (const char* name : {"Current", "First"}) {
      const bool kept =
          std::find(c.remaining.begin(), c.remaining.end(), name) != c.remaining.end();
      const bool put = std::any_of(c.files.begin(), c.files.end(),
                                   [&](const auto& file) { return file.first == name; });
      EXPECT_EQ(folder.File(name).Exists(), put && kept) << name;
    }
    const std::vector<std::string> errors = FileErrors(*session);
    if (c.error.empty())
      EXPECT_THAT(errors, IsEmpty());
    else
      EXPECT_THAT(errors, Contains(c.error));
  }
}

// A store that takes nothing in, like one whose disk is full.
class ForgetfulPreferences : public engine::MemoryPreferences {
 public:
  void SetString(std::string_view, std::string_view) override {}
};

TEST(Migration, TheFileStaysWhenTheMigratedStateCannotBeSaved) {
  LegacyFolder folder;
  const LegacySaveFile file = folder.PutFixture("GameInfo", "v13_two_chains");
  AppSession session(std::make_shared<ForgetfulPreferences>());
  session.platform().deviceFacts().persistentDataPath = folder.dataPath();
  session.Boot();
  EXPECT_EQ(HuntNow(), kMigrated[0].hunt);
  EXPECT_TRUE(file.Exists());
  EXPECT_THAT(FileErrors(session),
              ElementsAre("Error: los datos del fichero antiguo no se han podido guardar; se "
                          "conserva " +
                          file.path().string()));
}

TEST(Migration, TheFileStaysWhenTheStoreIsKeptOnlyInMemory) {
  // What a device gets when its store can't be opened: the migrated state would end with the run.
  LegacyFolder folder;
  const LegacySaveFile file = folder.PutFixture("GameInfo", "v13_two_chains");
  AppSession session(std::make_shared<engine::MemoryPreferences>());
  session.platform().deviceFacts().persistentDataPath = folder.dataPath();
  session.Boot();
  EXPECT_EQ(HuntNow(), kMigrated[0].hunt);
  EXPECT_TRUE(file.Exists());
  EXPECT_THAT(FileErrors(session),
              ElementsAre("Error: los datos solo se guardan en memoria; se conserva el fichero " +
                          file.path().string()));
}

}  // namespace
