/*
 * Checks dated copies of the store: how they are named, listed, pruned and put back. The first
 * tests drive the backup class directly with instants passed in; the later ones go through a
 * booted app session whose platform clock is set by hand, so names and counts are exact. A restore
 * first copies the store as it stands and then replaces its content, which makes the restore
 * itself reversible. A rejected file leaves the store as it was and fills in an error text.
 */
#include "persistence/StoreBackups.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

#include "AppSession.h"
#include "TempFolder.h"
#include "engine/UtcMoment.h"
#include "hunt/ShinyManager.h"
#include "persistence/BackupManager.h"
#include "persistence/DataManager.h"
#include "persistence/UtcTicks.h"
#include "sqlite/SqlitePreferences.h"

namespace glint {
namespace {

using std::chrono::system_clock;

// Gives an instant in January 2027, in UTC: At(16, 2, 15) is 02:15:00 on the 16th, which a
// backup's name spells as 20270116T021500Z.
system_clock::time_point At(int day, int hours, int minutes = 0) {
  return std::chrono::sys_days{std::chrono::year{2027} / 1 / day} + std::chrono::hours{hours} +
         std::chrono::minutes{minutes};
}

class StoreBackupsTest : public ::testing::Test {
 protected:
  std::shared_ptr<sqlite::SqlitePreferences> OpenStore() {
    sqlite::StoreFailure failure;
    std::shared_ptr<sqlite::SqlitePreferences> store =
        sqlite::SqlitePreferences::Open(folder_.path() / "preferences.db", failure);
    EXPECT_NE(store, nullptr) << failure.reason;
    return store;
  }

  // Has to come before backups_, which is built from its path.
  test::TempFolder folder_;
  StoreBackups backups_{folder_.path()};
};

TEST_F(StoreBackupsTest, ABackupIsNamedAfterItsInstantAndOnlyTheNewestAreKept) {
  const auto store = OpenStore();
  store->SetString("k", "v");
  // Another file in the folder is no backup, and stays.
  std::filesystem::create_directories(backups_.folder());
  folder_.Write("backups/notes.txt", "mine");
  for (int day = 1; day <= 16; ++day) {
    std::string error;
    ASSERT_TRUE(backups_.Make(*store, At(day, 2, 15), error)) << error;
  }
  const std::vector<StoreBackups::Backup> kept = backups_.List();
  // Sixteen copies were made and those of the 3rd to the 16th remain, so the two oldest are gone.
  // ASSERT guards front() and back() below.
  ASSERT_EQ(kept.size(), StoreBackups::kKept);
  EXPECT_EQ(kept.front().file.filename(), "preferences-20270116T021500Z.db");
  EXPECT_EQ(kept.front().madeAt, At(16, 2, 15));
  EXPECT_EQ(kept.back().file.filename(), "preferences-20270103T021500Z.db");
  EXPECT_TRUE(std::filesystem::exists(backups_.folder() / "notes.txt"));
  EXPECT_FALSE(std::filesystem::exists(backups_.folder() / "preferences-20270101T021500Z.db"));
}

TEST_F(StoreBackupsTest, OnlyNamesOfABackupsShapeGiveAnInstant) {
  EXPECT_EQ(StoreBackups::MadeAt("preferences-20270103T021500Z.db"), At(3, 2, 15));
  // Each name breaks the pattern in one way, such as an extra suffix, a missing Z or a different
  // prefix. "20271303" has the right shape but a month 13, so the digits must also form a real
  // date.
  for (const char* name : {"preferences-20270103T021500Z.db.part", "preferences-20270103T021500.db",
                           "preferences-20271303T021500Z.db", "store-20270103T021500Z.db",
                           "preferences-2027-01-03T021500Z.db", "preferences.db"})
    EXPECT_FALSE(StoreBackups::MadeAt(name)) << name;
}

TEST_F(StoreBackupsTest, ARestorePutsTheCopyBackAndKeepsTheStoreAsItWasFirst) {
  const auto store = OpenStore();
  store->SetString("chains", "old");
  std::string error;
  const std::optional<StoreBackups::Backup> backup = backups_.Make(*store, At(1, 9), error);
  ASSERT_TRUE(backup) << error;
  store->SetString("chains", "new");
  store->SetString("added", "later");

  ASSERT_TRUE(backups_.Restore(*store, backup->file, At(1, 9), error)) << error;
  EXPECT_EQ(store->GetString("chains"), "old");
  // A restore replaces the content as a whole; merging the copy in would have left this later key
  // behind.
  EXPECT_FALSE(store->HasKey("added"));
  // Marked as saved now, so the next start prefers it to an older cloud copy.
  EXPECT_EQ(store->GetString(DataManager::UserData::key),
            "{\"ticks\":" + std::to_string(TicksOf(At(1, 9))) + "}");

  // The store as it was is the newest backup: taken within the same second, it has the next
  // second's name.
  const std::vector<StoreBackups::Backup> kept = backups_.List();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept.front().madeAt, At(1, 9) + std::chrono::seconds(1));
  // Restoring the automatic copy brings back both the changed and the added value, so it held the
  // full state from before the first restore.
  ASSERT_TRUE(backups_.Restore(*store, kept.front().file, At(1, 10), error)) << error;
  EXPECT_EQ(store->GetString("chains"), "new");
  EXPECT_EQ(store->GetString("added"), "later");
}

TEST_F(StoreBackupsTest, AFileThatIsNoStoreOfTheAppsIsNeverPutBack) {
  const auto store = OpenStore();
  store->SetString("chains", "kept");
  const std::filesystem::path garbage = folder_.Write("garbage.db", std::string(8192, 'x'));
  // SQLite takes a file of zero length for a valid empty database, so opening it without an error
  // is not enough to accept it.
  const std::filesystem::path empty = folder_.Write("empty.db", "");
  // A database of another program.
  const std::filesystem::path foreign = folder_.path() / "foreign.db";
  {
    sqlite::StoreFailure failure;
    // Scoped so that the connection is closed before the restore looks at the file.
    sqlite::Connection other =
        sqlite::OpenConnection(foreign, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, {}, failure);
    ASSERT_TRUE(other) << failure.reason;
    ASSERT_EQ(sqlite3_exec(other.get(), "CREATE TABLE notes (text)", nullptr, nullptr, nullptr),
              SQLITE_OK);
  }
  for (const std::filesystem::path& file :
       {garbage, empty, foreign, folder_.path() / "missing.db"}) {
    std::string error;
    EXPECT_FALSE(backups_.Restore(*store, file, At(2, 8), error)) << file;
    // A refusal has to explain itself, and the check after it makes sure that nothing was replaced
    // before the refusal.
    EXPECT_FALSE(error.empty()) << file;
    EXPECT_EQ(store->GetString("chains"), "kept") << file;
  }
}

TEST(BackupManagerTest, TheFirstSaveOfEachLocalDayCopiesTheStore) {
  test::TempFolder folder;
  sqlite::StoreFailure failure;
  std::shared_ptr<engine::Preferences> store =
      sqlite::SqlitePreferences::Open(folder.path() / "preferences.db", failure);
  ASSERT_NE(store, nullptr) << failure.reason;
  test::AppSession session(store);
  // Points the app at the test's folder, so its backups land where the StoreBackups object below
  // looks for them.
  session.platform().deviceFacts().persistentDataPath = folder.path().string();
  // Two hours ahead of UTC: 23:00 UTC on the 1st is already the 2nd here.
  session.platform().SetUtcOffset(std::chrono::hours(2));
  session.platform().SetUtcNow(At(1, 20));
  session.Boot();
  const StoreBackups backups(folder.path());
  // The count is a running total after the step, not the number of copies that the step adds.
  struct Step {
    system_clock::time_point now;
    std::size_t backups;
  };
  // In local time the steps are 22:00 and 23:00 on the 1st, 01:00 and 23:59 on the 2nd, and 00:00
  // on the 3rd. A copy is due at the first, third and fifth, giving 1, 1, 2, 2, 3. Counting by UTC
  // days would give 1 at the third step.
  for (const Step& step : {Step{At(1, 20), 1}, Step{At(1, 21), 1}, Step{At(1, 23), 2},
                           Step{At(2, 21, 59), 2}, Step{At(2, 22), 3}}) {
    session.platform().SetUtcNow(step.now);
    // Pausing makes the app save, and that save triggers the day's copy.
    session.Pause(std::chrono::seconds(1));
    EXPECT_EQ(backups.List().size(), step.backups) << engine::UtcMomentText(step.now);
  }
  EXPECT_EQ(BackupManager::Instance()->Backups().size(), 3u);
}

TEST(BackupManagerTest, ARestoreKeepsWhatTheRunHadNotSavedYet) {
  test::TempFolder folder;
  sqlite::StoreFailure failure;
  std::shared_ptr<engine::Preferences> store =
      sqlite::SqlitePreferences::Open(folder.path() / "preferences.db", failure);
  ASSERT_NE(store, nullptr) << failure.reason;
  test::AppSession session(store);
  session.platform().deviceFacts().persistentDataPath = folder.path().string();
  session.platform().SetUtcNow(At(1, 9));
  session.Boot();
  // Saves once, so that the day's copy exists before the chain is changed.
  session.Pause(std::chrono::seconds(1));
  const std::vector<StoreBackups::Backup> made = BackupManager::Instance()->Backups();
  ASSERT_EQ(made.size(), 1u);
  // Counted after the last save, so only the running app knows it.
  ShinyManager::Instance()->ChangeChainValue("42");

  std::string error;
  ASSERT_TRUE(BackupManager::Instance()->RestoreBackup(made.front().file, error)) << error;
  const std::vector<StoreBackups::Backup> kept = BackupManager::Instance()->Backups();
  ASSERT_EQ(kept.size(), 2u);
  // The newest copy is the one made by the restore. Opening it as a store of its own allows its
  // content to be read.
  const auto copy = sqlite::SqlitePreferences::Open(kept.front().file, failure);
  ASSERT_NE(copy, nullptr) << failure.reason;
  // The value 42 was known to the running app alone, so finding it here shows that the restore
  // saved the run's state before copying the store.
  EXPECT_NE(copy->GetString(ShinyManager::UserData::key).value_or("").find("\"chain\":42"),
            std::string::npos);
  // The restored store must hold the older state. A missing key also passes, since value_or turns
  // it into an empty text.
  EXPECT_EQ(store->GetString(ShinyManager::UserData::key).value_or("").find("\"chain\":42"),
            std::string::npos);
  // Nothing of the run's state of before may reach the restored store.
  EXPECT_FALSE(DataManager::Instance()->canSave);
}

}  // namespace
}  // namespace glint
