#include "sqlite/SqlitePreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RawDatabase.h"
#include "TempFolder.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferences.h"
#include "headless/HeadlessPlatform.h"
#include "sqlite/PreferencesStore.h"

namespace {

using glint::test::RawDatabase;
using glint::test::TempFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;

// A store file in a folder of its own, with the log of a running engine kept.
class SqlitePreferencesTest : public ::testing::Test {
 protected:
  SqlitePreferencesTest() {
    logToken_ =
        engine_.log().onMessage.Subscribe([this](engine::LogLevel level, const std::string& text) {
          (level == engine::LogLevel::Error     ? errors_
           : level == engine::LogLevel::Warning ? warnings_
                                                : infos_)
              .push_back(text);
        });
  }

  std::unique_ptr<sqlite::SqlitePreferences> OpenStore() {
    std::string error;
    auto store = sqlite::SqlitePreferences::Open(file_, error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  TempFolder folder_;
  std::filesystem::path file_ = folder_.path() / sqlite::kPreferencesFileName;
  headless::HeadlessPlatform platform_;
  engine::Engine engine_{platform_};
  std::vector<std::string> errors_, warnings_, infos_;
  engine::Subscription logToken_;
};

TEST_F(SqlitePreferencesTest, ValuesKeepTheirKindAndSurviveReopening) {
  {
    auto store = OpenStore();
    store->SetInt("count", -7);
    store->SetFloat("volume", 0.8f);
    store->SetString("name", "caf\u00e9 \"x\"");
    store->SetString("empty", "");
    store->SetInt("replaced", 1);
    store->SetString("replaced", "now text");
  }
  auto store = OpenStore();
  EXPECT_THAT(store->GetInt("count"), Optional(-7));
  EXPECT_THAT(store->GetFloat("volume"), Optional(0.8f));
  EXPECT_THAT(store->GetString("name"), Optional(std::string("caf\u00e9 \"x\"")));
  EXPECT_THAT(store->GetString("empty"), Optional(std::string()));
  EXPECT_THAT(store->GetString("replaced"), Optional(std::string("now text")));
  // A value of one kind is not read as another.
  EXPECT_EQ(store->GetInt("replaced"), std::nullopt);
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
  const std::string value = std::string("v' OR '1'='1\0tail", 17);
  {
    auto store = OpenStore();
    store->SetString(key, value);
    store->SetString("plain", "still here");
  }
  auto store = OpenStore();
  EXPECT_THAT(store->GetString(key), Optional(value));
  EXPECT_THAT(store->GetString("plain"), Optional(std::string("still here")));
}

TEST_F(SqlitePreferencesTest, ATransactionIsSeenByOthersOnlyWhenTheOutermostOneCommits) {
  auto store = OpenStore();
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
  ASSERT_TRUE(
      other.Execute("CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'poison' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  store->BeginTransaction();
  store->SetString("a", "after");
  store->SetString("poison", "x");
  store->SetString("b", "after");
  store->CommitTransaction();
  EXPECT_THAT(other.Value("a"), Optional(std::string("before")));
  EXPECT_EQ(other.Value("b"), std::nullopt);
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("cannot store \"poison\": refused"),
                                   HasSubstr("the save was undone")));
  // The next save goes through.
  store->BeginTransaction();
  store->SetString("b", "next");
  store->CommitTransaction();
  EXPECT_THAT(other.Value("b"), Optional(std::string("next")));
}

TEST_F(SqlitePreferencesTest, ASaveThatCannotStartStoresNothingOfIt) {
  auto store = OpenStore();
  RawDatabase other(file_);
  ASSERT_TRUE(other.Execute("BEGIN IMMEDIATE"));
  store->BeginTransaction();
  store->SetString("a", "1");
  store->CommitTransaction();
  ASSERT_TRUE(other.Execute("COMMIT"));
  EXPECT_EQ(other.Value("a"), std::nullopt);
  EXPECT_THAT(errors_,
              ElementsAre(HasSubstr("cannot start a save"), HasSubstr("the save was undone")));
}

TEST_F(SqlitePreferencesTest, ASaveLeftOpenAtCloseIsUndone) {
  {
    auto store = OpenStore();
    store->SetString("a", "kept");
    store->BeginTransaction();
    store->SetString("a", "unfinished");
  }
  EXPECT_THAT(warnings_, ElementsAre(HasSubstr("unfinished save")));
  EXPECT_THAT(OpenStore()->GetString("a"), Optional(std::string("kept")));
}

// What makes a store unusable, set up on the file's folder; the bytes on disk must not change.
struct Unopenable {
  const char* what;
  void (*prepare)(const TempFolder& folder, const std::filesystem::path& file);
  const char* reason;
};

class UnopenableStoreTest : public SqlitePreferencesTest,
                            public ::testing::WithParamInterface<Unopenable> {};

TEST_P(UnopenableStoreTest, TheAppRunsOnAnInMemoryStoreAndTheFileIsLeftAlone) {
  GetParam().prepare(folder_, file_);
  const std::optional<std::string> before = folder_.ReadFile(sqlite::kPreferencesFileName);
  std::filesystem::path dataFolder = folder_.path();
  if (std::string_view(GetParam().what) == "folder under a file") dataFolder /= "blocker";

  std::shared_ptr<engine::Preferences> store = sqlite::OpenPreferencesStore(dataFolder);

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
        Unopenable{"not a database",
                   [](const TempFolder& folder, const std::filesystem::path&) {
                     folder.Write(sqlite::kPreferencesFileName,
                                  std::string(4096, 'x') + "notes of another program");
                   },
                   "file is not a database"},
        Unopenable{"a folder in place of the file",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     std::filesystem::create_directory(file);
                   },
                   "unable to open database file"},
        Unopenable{"another program's table",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     sqlite3* db = nullptr;
                     sqlite3_open(file.c_str(), &db);
                     sqlite3_exec(db, "CREATE TABLE preferences (id INTEGER, blob BLOB)", nullptr,
                                  nullptr, nullptr);
                     sqlite3_close(db);
                   },
                   "no such column: key"},
        Unopenable{"another program's database",
                   [](const TempFolder&, const std::filesystem::path& file) {
                     sqlite3* db = nullptr;
                     sqlite3_open(file.c_str(), &db);
                     sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
                     sqlite3_close(db);
                   },
                   "the database belongs to another program"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
      return name;
    });

TEST_F(SqlitePreferencesTest, ALockedStoreIsNotUsedAndNotChanged) {
  OpenStore()->SetString("a", "mine");
  RawDatabase other(file_);
  ASSERT_TRUE(other.Execute("BEGIN EXCLUSIVE"));
  std::shared_ptr<engine::Preferences> store = sqlite::OpenPreferencesStore(folder_.path());
  EXPECT_NE(dynamic_cast<engine::MemoryPreferences*>(store.get()), nullptr);
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("database is locked")));
  ASSERT_TRUE(other.Execute("COMMIT"));
  EXPECT_THAT(other.Value("a"), Optional(std::string("mine")));
}

}  // namespace
