/*
 * Runs the SQLite key-value store against real database files in a temporary folder. Most tests
 * write through the store, then check from outside: over a second raw connection, by reopening the
 * file, or by comparing its bytes. The fixture sorts the engine's log messages by level, so a test
 * can also pin down which errors and warnings an operation leaves. Parameterised suites replace,
 * spoil, lock or fill the store before the device opener runs, then check the notice, the kind of
 * store that comes back and what became of the file.
 */
#include "sqlite/SqlitePreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FileSizeLimit.h"
#include "RawDatabase.h"
#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferences.h"
#include "headless/HeadlessPlatform.h"
#include "sqlite/PreferencesStore.h"

namespace {

using glint::test::FileSizeLimit;
using glint::test::RawDatabase;
using glint::test::TempFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

// A store file in a folder of its own, with the log of a running engine kept.
class SqlitePreferencesTest : public ::testing::Test {
 protected:
  // The subscription is made before a test body runs, so messages from the first open onwards are
  // caught. Levels other than Error and Warning end up in infos_.
  SqlitePreferencesTest() {
    logToken_ =
        engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
          (level == engine::LogLevel::Error     ? errors_
           : level == engine::LogLevel::Warning ? warnings_
                                                : infos_)
              .push_back(text);
        });
  }

  // Reports a failed open with EXPECT because ASSERT returns without a value and does not compile
  // in a function that returns one. Each call opens a connection of its own, so a test that wants
  // to reopen the file first lets the earlier store go out of scope.
  std::unique_ptr<sqlite::SqlitePreferences> OpenStore() {
    sqlite::StoreFailure failure;
    auto store = sqlite::SqlitePreferences::Open(file_, failure);
    EXPECT_NE(store, nullptr) << failure.reason;
    return store;
  }

  // With a short busy time-out, so a locked store gives up at once.
  sqlite::DeviceStore OpenDeviceStore() {
    // The locked case holds the write lock during the whole open, so a longer wait would end the
    // same way, just later.
    return sqlite::OpenDeviceStore(folder_.path(), {.busyTimeout = std::chrono::milliseconds(10)});
  }

  // Reads the mark in the database header over a fresh connection, so the answer comes from the
  // file and not from the store under test. It arrives as text, which is why callers compare it
  // with std::to_string of the number.
  std::optional<std::string> ApplicationId() {
    return RawDatabase(file_).QueryText("PRAGMA application_id");
  }

  // Declaration order matters here: file_ is built from folder_, and engine_ from platform_.
  // Destruction runs the other way, so folder_ outlives the members below it.
  TempFolder folder_;
  std::filesystem::path file_ = folder_.path() / sqlite::kPreferencesFileName;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  std::vector<std::string> errors_, warnings_, infos_;
  // Declared last and so destroyed first, while the engine and the lists that the handler writes
  // to still exist.
  engine::Subscription logToken_;
};

TEST_F(SqlitePreferencesTest, ValuesKeepTheirKindAndSurviveReopening) {
  {
    // The inner scope closes this store, so the reads further down come from the file and not from
    // state kept in the object.
    auto store = OpenStore();
    store->SetInt("count", -7);
    store->SetFloat("volume", 0.8f);
    store->SetString("name", "caf\u00e9 \"x\"");
    store->SetString("empty", "");
    // The same key is written twice with different kinds. The later write has to replace both
    // value and kind: afterwards GetString gives "now text" and GetInt gives nothing.
    store->SetInt("replaced", 1);
    store->SetString("replaced", "now text");
  }
  auto store = OpenStore();
  EXPECT_THAT(store->GetInt("count"), Optional(-7));
  EXPECT_THAT(store->GetFloat("volume"), Optional(0.8f));
  EXPECT_THAT(store->GetString("name"), Optional(std::string("caf\u00e9 \"x\"")));
  // An empty string is a stored value: the optional is engaged and holds "", unlike the nullopt of
  // a missing key.
  EXPECT_THAT(store->GetString("empty"), Optional(std::string()));
  EXPECT_THAT(store->GetString("replaced"), Optional(std::string("now text")));
  // A value of one kind is not read as another.
  EXPECT_EQ(store->GetInt("replaced"), std::nullopt);
  // Numbers are not turned into text either: -7 does not come back as "-7".
  EXPECT_EQ(store->GetString("count"), std::nullopt);
  EXPECT_EQ(store->GetInt("volume"), std::nullopt);
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetString("missing"), std::nullopt);
  store->DeleteKey("count");
  EXPECT_FALSE(store->HasKey("count"));
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SqlitePreferencesTest, KeysAndValuesThatLookLikeSqlAreStoredAsGiven) {
  const std::string key = "k'); DROP TABLE preferences; --";
  // The explicit length of 17 keeps the zero byte and the "tail" behind it. Built from the bare
  // literal, the string would end after 12 characters and the test would not cover embedded zeros.
  const std::string value = std::string("v' OR '1'='1\0tail", 17);
  {
    auto store = OpenStore();
    store->SetString(key, value);
    store->SetString("plain", "still here");
  }
  auto store = OpenStore();
  EXPECT_THAT(store->GetString(key), Optional(value));
  // The second key proves that the table outlived a key with a DROP TABLE statement inside it.
  EXPECT_THAT(store->GetString("plain"), Optional(std::string("still here")));
}

// Nesting goes 1, 2, 1, 0 in this test. The commit from 2 to 1 publishes nothing; the one from 1
// to 0 publishes both writes together.
TEST_F(SqlitePreferencesTest, ATransactionIsSeenByOthersOnlyWhenTheOutermostOneCommits) {
  auto store = OpenStore();
  // A separate connection sees committed data alone, which makes it the judge of when the writes
  // land.
  RawDatabase other(file_);
  store->BeginTransaction();
  store->SetString("a", "1");
  store->BeginTransaction();
  store->SetString("b", "2");
  store->CommitTransaction();
  EXPECT_EQ(other.Value("a"), std::nullopt);
  EXPECT_EQ(other.Value("b"), std::nullopt);
  // The store itself reads its own unfinished writes.
  EXPECT_THAT(store->GetString("b"), Optional(std::string("2")));
  store->CommitTransaction();
  EXPECT_THAT(other.Value("a"), Optional(std::string("1")));
  EXPECT_THAT(other.Value("b"), Optional(std::string("2")));
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SqlitePreferencesTest, AWriteThatFailsUndoesItsWholeTransaction) {
  auto store = OpenStore();
  store->SetString("a", "before");
  RawDatabase other(file_);
  // RAISE(ABORT) cancels just the failing statement and leaves SQLite's transaction open. The
  // earlier write of "a" would therefore still be committed if the store did not undo the
  // transaction itself.
  ASSERT_TRUE(
      other.Execute("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'poison' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  store->BeginTransaction();
  store->SetString("a", "after");
  store->SetString("poison", "x");
  // A write after the failure belongs to the same save, so it must vanish as well, and it must not
  // add a third error to the two expected below.
  store->SetString("b", "after");
  store->CommitTransaction();
  EXPECT_THAT(other.Value("a"), Optional(std::string("before")));
  EXPECT_EQ(other.Value("b"), std::nullopt);
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("cannot store \"poison\": refused"),
                                   HasSubstr("the save was undone")));
  // The next save goes through.
  store->BeginTransaction();
  // The trigger is still in place but fires for the key "poison" alone, so this save tests that
  // the failure was forgotten along with its transaction.
  store->SetString("b", "next");
  store->CommitTransaction();
  EXPECT_THAT(other.Value("b"), Optional(std::string("next")));
}

TEST_F(SqlitePreferencesTest, ASaveThatCannotStartStoresNothingOfIt) {
  auto store = OpenStore();
  RawDatabase other(file_);
  // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
  // store's own save cannot begin until the COMMIT below.
  ASSERT_TRUE(other.Execute("BEGIN IMMEDIATE"));
  store->BeginTransaction();
  store->SetString("a", "1");
  store->CommitTransaction();
  ASSERT_TRUE(other.Execute("COMMIT"));
  EXPECT_EQ(other.Value("a"), std::nullopt);
  // Exactly two messages are allowed, so the SetString inside the save that did not start may not
  // report an error of its own.
  EXPECT_THAT(errors_,
              ElementsAre(HasSubstr("cannot start a save"), HasSubstr("the save was undone")));
}

TEST_F(SqlitePreferencesTest, ASaveLeftOpenAtCloseIsUndone) {
  {
    auto store = OpenStore();
    // Written outside a transaction, this value lands straight away and is the state that the undo
    // has to return to.
    store->SetString("a", "kept");
    store->BeginTransaction();
    store->SetString("a", "unfinished");
  }
  // Checked before the store is opened again, so the warning can come only from closing the first
  // one.
  EXPECT_THAT(warnings_, ElementsAre(HasSubstr("unfinished save")));
  EXPECT_THAT(OpenStore()->GetString("a"), Optional(std::string("kept")));
}

// A database file made by another program with its own statements.
void MakeDatabase(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // sqlite3_exec runs statements separated by semicolons in order and stops at the first error, so
  // callers can pass a whole schema with its rows as one string. The SQL is printed if it fails.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// What makes a store unusable, set up on the file's folder; the bytes on disk must not change.
struct Unopenable {
  // Serves as the test's name, after its spaces and apostrophes are replaced, and also picks out
  // the one case that needs a different data folder.
  const char* what;
  // A plain function pointer suffices because the lambdas in the list capture nothing.
  void (*prepare)(const TempFolder& folder, const std::filesystem::path& file);
  // A part of the text expected in the single error that the open logs.
  const char* reason;
};

class UnopenableStoreTest : public SqlitePreferencesTest,
                            public ::testing::WithParamInterface<Unopenable> {};

TEST_P(UnopenableStoreTest, TheAppRunsOnAnInMemoryStoreAndTheFileIsLeftAlone) {
  GetParam().prepare(folder_, file_);
  // Taken after the preparation and before the open, so the comparison at the end covers just what
  // the opener did. Two optionals are equal when both are empty or both hold the same bytes.
  const std::optional<std::string> before = folder_.ReadFile(sqlite::kPreferencesFileName);
  std::filesystem::path dataFolder = folder_.path();
  // The string_view makes this a comparison of text and not of pointers. The folder then lies
  // below "blocker", which is a plain file, so it cannot be created.
  if (std::string_view(GetParam().what) == "folder under a file") dataFolder /= "blocker";

  sqlite::DeviceStore opened = sqlite::OpenDeviceStore(dataFolder);
  const std::shared_ptr<engine::Preferences>& store = opened.preferences;

  EXPECT_EQ(opened.notice, sqlite::StoreNotice::Unusable);
  // The concrete type is checked because the interface alone does not tell a memory store from a
  // file store. ASSERT stops the test before the pointer is used.
  ASSERT_NE(dynamic_cast<engine::MemoryPreferences*>(store.get()), nullptr);
  store->SetString("k", "v");
  EXPECT_THAT(store->GetString("k"), Optional(std::string("v")));
  EXPECT_THAT(errors_, ElementsAre(HasSubstr(GetParam().reason)));
  EXPECT_THAT(warnings_, ElementsAre("Preferences: running on an in-memory store; nothing is "
                                     "kept after this run"));
  // Compared whole: a change of one byte in a page is a change.
  EXPECT_TRUE(folder_.ReadFile(sqlite::kPreferencesFileName) == before) << "the file changed";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnopenableStoreTest,
    ::testing::Values(
        Unopenable{"folder under a file",
                   [](const TempFolder& folder, const std::filesystem::path&) {
                     folder.Write("blocker", "a plain file where the folder should be");
                   },
                   "cannot create the folder"},
        Unopenable{"a folder in place of the file",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     std::filesystem::create_directory(file);
                   },
                   "unable to open database file"},
        Unopenable{"another program's table",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     // The table has the name that the store uses but other columns, so a check of
                     // the name alone would wrongly accept it.
                     sqlite3* db = nullptr;
                     sqlite3_open(file.c_str(), &db);
                     sqlite3_exec(db, "CREATE TABLE preferences (id INTEGER, blob BLOB)", nullptr,
                                  nullptr, nullptr);
                     sqlite3_close(db);
                   },
                   "the database belongs to another program"},
        Unopenable{"another program's key and value table",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     // Closer still: the columns are called key and value and a row is present,
                     // yet the table must count as foreign and 'dark' must not be read as a
                     // preference.
                     MakeDatabase(file,
                                  "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT);"
                                  "INSERT INTO preferences VALUES ('theme', 'dark')");
                   },
                   "the database belongs to another program"},
        Unopenable{"the store's table beside another program's",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     // The store's exact table is there, but a second table shows that the
                     // database is shared, so it must not be taken over.
                     MakeDatabase(file, std::string(sqlite::kTableDefinition) +
                                            "; CREATE TABLE notes (text TEXT)");
                   },
                   "the database belongs to another program"},
        Unopenable{"the store's table marked by another program",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     // The table is right and stands alone; the foreign application_id by itself
                     // has to be enough for a refusal.
                     MakeDatabase(file, "PRAGMA application_id = 1234; " +
                                            std::string(sqlite::kTableDefinition));
                   },
                   "the database belongs to another program"},
        Unopenable{"another program's database",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     // No preferences table exists here. Creating one in this file would change
                     // another program's database.
                     sqlite3* db = nullptr;
                     sqlite3_open(file.c_str(), &db);
                     sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
                     sqlite3_close(db);
                   },
                   "the database belongs to another program"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "another
      // program's table" becomes "another_program_s_table".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
      return name;
    });

TEST_F(SqlitePreferencesTest, ANewStoreIsMarkedAsTheApps) {
  // The returned store is a temporary that closes at the end of this statement, so the mark is
  // read from a file that no store holds open.
  OpenStore();
  EXPECT_THAT(ApplicationId(), Optional(std::to_string(sqlite::kApplicationId)));
}

TEST_F(SqlitePreferencesTest, AStoreOfAnOlderVersionWithoutTheMarkIsKeptAndMarked) {
  // No application_id is set, so it has SQLite's default of 0. This is the boundary to the foreign
  // databases above: the exact table, alone and unmarked, is accepted and then marked.
  MakeDatabase(file_, "PRAGMA journal_mode=WAL; " + std::string(sqlite::kTableDefinition) +
                          "; INSERT INTO preferences VALUES ('a', 'kept')");
  sqlite::DeviceStore opened = OpenDeviceStore();
  EXPECT_EQ(opened.notice, sqlite::StoreNotice::None);
  EXPECT_THAT(opened.preferences->GetString("a"), Optional(std::string("kept")));
  EXPECT_THAT(ApplicationId(), Optional(std::to_string(sqlite::kApplicationId)));
  EXPECT_THAT(errors_, IsEmpty());
}

// A file that holds no usable database, made from a store that held "a".
struct Unreadable {
  const char* what;
  // Damages the closed file in place; the bytes it leaves are what the kept copy must match.
  void (*spoil)(const std::filesystem::path& file);
};

class UnreadableStoreTest : public SqlitePreferencesTest,
                            public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableStoreTest, IsKeptAsideWholeAndANewStoreStarts) {
  // The temporary store is the last connection, so closing it moves the write-ahead log into the
  // main file. The spoiling that follows then hits the complete data.
  OpenStore()->SetString("a", "old");
  GetParam().spoil(file_);
  const std::optional<std::string> before = folder_.ReadFile(sqlite::kPreferencesFileName);

  sqlite::DeviceStore opened = OpenDeviceStore();

  EXPECT_EQ(opened.notice, sqlite::StoreNotice::SetAside);
  // Unlike in the unopenable cases, the run must continue on a real file store, since the old file
  // was moved out of the way.
  ASSERT_NE(dynamic_cast<sqlite::SqlitePreferences*>(opened.preferences.get()), nullptr);
  opened.preferences->SetString("b", "new");
  EXPECT_THAT(RawDatabase(file_).Value("b"), Optional(std::string("new")));
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    if (entry.path().filename().string().starts_with("preferences.db.unreadable-"))
      kept.push_back(entry.path().filename().string());
  // One kept file is expected; with none, front() below would be undefined, hence ASSERT.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(folder_.ReadFile(kept.front()) == before) << "the kept file differs";
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("cannot open the store")));
  EXPECT_THAT(warnings_,
              ElementsAre(HasSubstr("is kept as " + (folder_.path() / kept.front()).string())));
}

INSTANTIATE_TEST_SUITE_P(Stores, UnreadableStoreTest,
                         ::testing::Values(Unreadable{"not_a_database",
                                                      [](const std::filesystem::path& file) {
                                                        // The stream truncates the old database and leaves
                                                        // 4101 bytes of text without SQLite's header.
                                                        std::ofstream(file, std::ios::binary)
                                                            << std::string(4096, 'x') << "notes";
                                                      }},
                                           Unreadable{"a_damaged_page",
                                                      [](const std::filesystem::path& file) {
                                                        // Page 2 holds the table; page 1, the
                                                        // schema, stays intact.
                                                        std::fstream bytes(file, std::ios::binary |
                                                                                     std::ios::in |
                                                                                     std::ios::out);
                                                        // Pages count from 1, so with 4096-byte pages the
                                                        // second covers bytes 4096 to 8191. Opening for both
                                                        // input and output leaves the rest of the file in
                                                        // place.
                                                        bytes.seekp(4096);
                                                        bytes << std::string(4096, '\xff');
                                                      }}),
                         [](const auto& info) { return std::string(info.param.what); });

// A scope that ends a condition when it ends.
using Undo = std::shared_ptr<void>;
// A shared_ptr built with a deleter calls it when the last copy goes, even though the pointer is
// null. Such an Undo tests false as a bool, so callers check the optional around it instead. Any
// other shared_ptr, such as one to a FileSizeLimit, converts to Undo and still runs its own
// destructor.
Undo Finally(std::function<void()> undo) {
  return Undo(nullptr, [undo = std::move(undo)](void*) { undo(); });
}

// What keeps a store that holds "a" from being written at the start; undone at the end.
struct Unwritable {
  const char* what;
  // What the opener has to report for this condition; the cases differ here although the data
  // shown is the same.
  sqlite::StoreNotice notice;
  // Empty when the condition cannot be made here, with the reason.
  std::function<std::optional<Undo>(TempFolder& folder, const std::filesystem::path& file,
                                    RawDatabase& other)>
      prepare;
};

class UnwritableStoreTest : public SqlitePreferencesTest,
                            public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableStoreTest, ShowsTheStoredDataAndKeepsTheFileAsItWas) {
  OpenStore()->SetString("a", "mine");
  RawDatabase other(file_);
  // This first read makes the connection open the log's shared-memory file, which it holds from
  // then on. The storage_full case relies on that.
  ASSERT_THAT(other.Value("a"), Optional(std::string("mine")));
  const std::optional<std::string> before = folder_.ReadFile(sqlite::kPreferencesFileName);

  // Declared outside the block so that the store outlives the condition, which ends at the closing
  // brace. The checks below therefore run on a file that is writable again.
  sqlite::DeviceStore opened;
  {
    auto undo = GetParam().prepare(folder_, file_, other);
    // Tests the optional and not the pointer inside, which is null for an Undo made by Finally.
    if (!undo) GTEST_SKIP() << "the condition cannot be made here";
    opened = OpenDeviceStore();
  }

  EXPECT_EQ(opened.notice, GetParam().notice);
  ASSERT_NE(opened.preferences, nullptr);
  EXPECT_THAT(opened.preferences->GetString("a"), Optional(std::string("mine")));
  // Changes of this run stay in memory.
  opened.preferences->SetString("a", "changed");
  EXPECT_THAT(opened.preferences->GetString("a"), Optional(std::string("changed")));
  EXPECT_FALSE(opened.preferences->KeepsDataAcrossRuns());
  // The lock, limit or file mode is already lifted here, so an unchanged value shows that the
  // store did not write the change through by itself.
  EXPECT_THAT(other.Value("a"), Optional(std::string("mine")));
  EXPECT_TRUE(folder_.ReadFile(sqlite::kPreferencesFileName) == before) << "the file changed";
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("cannot open the store")));
  EXPECT_THAT(warnings_, ElementsAre(HasSubstr("shown read-only")));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, UnwritableStoreTest,
    ::testing::Values(Unwritable{"locked_by_another_program", sqlite::StoreNotice::InUse,
                                 [](TempFolder&, const std::filesystem::path&,
                                    RawDatabase& other) -> std::optional<Undo> {
                                   // In WAL mode a held write lock does not block readers, so the
                                   // opener can still fetch the stored data.
                                   EXPECT_TRUE(other.Execute("BEGIN IMMEDIATE"));
                                   return Finally([&other] { other.Execute("COMMIT"); });
                                 }},
                      Unwritable{"storage_full", sqlite::StoreNotice::StorageFull,
                                 [](TempFolder&, const std::filesystem::path&,
                                    RawDatabase&) -> std::optional<Undo> {
                                   // The other connection keeps the shared-memory file, so only the
                                   // write of the log hits the limit.
                                   return std::make_shared<FileSizeLimit>(1024);
                                 }},
                      Unwritable{"read_only_folder", sqlite::StoreNotice::ReadOnly,
                                 [](TempFolder& folder, const std::filesystem::path& file,
                                    RawDatabase&) -> std::optional<Undo> {
                                   using std::filesystem::perms;
                                   std::filesystem::permissions(file, perms::owner_read);
                                   // Read and execute let the folder be listed and its files be
                                   // reached, but nothing new can be created in it.
                                   std::filesystem::permissions(
                                       folder.path(), perms::owner_read | perms::owner_exec);
                                   // Made right after the modes change, so they are restored on
                                   // both ways out, including the early return below. The path is
                                   // copied, while the folder is captured by reference and has to
                                   // outlive the Undo.
                                   Undo undo = Finally([&folder, file] {
                                     std::filesystem::permissions(folder.path(), perms::owner_all);
                                     std::filesystem::permissions(
                                         file, perms::owner_read | perms::owner_write);
                                   });
                                   // Privileges that ignore file modes, as root's, make this
                                   // impossible.
                                   if (std::ofstream(folder.path() / "probe")) return std::nullopt;
                                   return undo;
                                 }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SqlitePreferencesTest, AFullDiskThatLeavesNoRoomToReadStillShowsTheStoredData) {
  // The store closes here and no other connection stays open, so SQLite removes the shared-memory
  // file. That is the difference from the storage_full case, where it already exists.
  OpenStore()->SetString("a", "mine");
  sqlite::DeviceStore opened;
  {
    // Not even the shared-memory file that reading a store in WAL mode makes fits.
    const FileSizeLimit limit(1024);
    // The limit ends with this block, but the notice and the data reflect what was possible while
    // it held.
    opened = OpenDeviceStore();
  }
  EXPECT_EQ(opened.notice, sqlite::StoreNotice::StorageFull);
  ASSERT_NE(opened.preferences, nullptr);
  EXPECT_THAT(opened.preferences->GetString("a"), Optional(std::string("mine")));
}

// A disk full at the start: the run goes on from memory, and the first save after room was made
// writes all of it, deletions included; until then no save is reported as landed.
TEST_F(SqlitePreferencesTest, AStoreFullAtTheStartTakesTheRunsDataOnceThereIsRoom) {
  {
    const std::shared_ptr<engine::Preferences> store = OpenStore();
    store->SetString("kept", "mine");
    store->SetString("dropped", "old");
  }
  // An optional, so that the limit can be lifted in the middle of the test by reset().
  auto full = std::make_optional<FileSizeLimit>(1024);
  const sqlite::DeviceStore opened = OpenDeviceStore();
  ASSERT_EQ(opened.notice, sqlite::StoreNotice::StorageFull);
  engine::Preferences& store = *opened.preferences;
  // One save of the run: a write and a deletion under one transaction guard, with Commit telling
  // whether it landed. The deletion is repeated in both saves and must finally reach the file.
  const auto save = [&store](const std::string& value) {
    engine::PreferencesTransaction transaction(store);
    store.SetString("new", value);
    store.DeleteKey("dropped");
    return transaction.Commit();
  };
  EXPECT_FALSE(save("first"));
  EXPECT_EQ(store.LastWriteFailure(), engine::WriteFailure::kStorageFull);
  EXPECT_FALSE(store.KeepsDataAcrossRuns());
  // The failed save is not lost to the run: memory still answers with "first".
  EXPECT_THAT(store.GetString("new"), Optional(std::string("first")));

  full.reset();
  EXPECT_TRUE(save("second"));
  EXPECT_TRUE(store.KeepsDataAcrossRuns());
  RawDatabase file(file_);
  // This key was not touched during the run, so it shows that writing the memory state back does
  // not drop older data.
  EXPECT_THAT(file.Value("kept"), Optional(std::string("mine")));
  EXPECT_THAT(file.Value("new"), Optional(std::string("second")));
  EXPECT_EQ(file.Value("dropped"), std::nullopt);
}

// Moves into a folder for the test's length.
class WorkingFolder {
 public:
  // The working folder belongs to the whole process, so the old one is remembered before the
  // change and restored by the destructor for the tests that follow.
  explicit WorkingFolder(const std::filesystem::path& folder)
      : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~WorkingFolder() { std::filesystem::current_path(saved_); }

 private:
  std::filesystem::path saved_;
};

TEST_F(SqlitePreferencesTest, AFolderNamedLikeAnAddressIsAFolder) {
  // Destroyed before the fixture's folder_, so the process has left the folder by then.
  const WorkingFolder inside(folder_.path());
  // Read as an SQLite URI, this would name a file "db" opened without locking. The path has to be
  // relative, since an absolute one would not begin with "file:"; that is why the test changes the
  // working folder.
  const std::string folder = "file:db?nolock=1";
  sqlite::OpenPreferencesStore(folder)->SetString("a", "here");
  EXPECT_THAT(RawDatabase(folder_.path() / folder / sqlite::kPreferencesFileName).Value("a"),
              Optional(std::string("here")));
  EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(SqlitePreferencesTest, TheWriteAheadLogStaysSmallAcrossManySaves) {
  // The store stays open to the end, because closing the last connection would delete the log that
  // is measured.
  auto store = OpenStore();
  // About 32 KB of records, each written at every save.
  const std::string record(4000, 'r');
  // 300 saves of about 32 KB push some 9.6 MB through the log. Staying under 256 KB is possible
  // only if its space is reused along the way.
  for (int save = 0; save < 300; ++save) {
    store->BeginTransaction();
    for (int key = 0; key < 8; ++key)
      store->SetString("record" + std::to_string(key), record + std::to_string(save));
    store->CommitTransaction();
  }
  const std::filesystem::path log = file_.string() + "-wal";
  EXPECT_LE(std::filesystem::file_size(log), 256u * 1024u);
  // The last key of the last save: a small log must not come at the price of lost writes.
  EXPECT_THAT(RawDatabase(file_).Value("record7"), Optional(record + "299"));
}

}  // namespace
