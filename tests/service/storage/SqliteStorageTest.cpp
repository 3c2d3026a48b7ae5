#include "storage/sqlite/SqliteStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "storage/Migrations.h"

namespace service {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class SqliteStorageTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStorage> Open() { return SqliteStorage::Open(file_, now_, log_); }

  std::vector<SqlRow> Read(Storage& storage, std::string_view sql) {
    std::vector<SqlRow> rows;
    EXPECT_TRUE(storage.Run(Access::Read, [&](Transaction& tx) {
      rows = tx.Query(sql, {});
      return TransactionEnd::Commit;
    }));
    return rows;
  }

  glint::test::TempFolder folder_;
  std::filesystem::path file_ = folder_.path() / "service.db";
  Timestamp now_{std::chrono::milliseconds(1'700'000'000'000)};
  std::vector<std::string> lines_;
  ServiceLog log_{[this](LogLevel, std::string_view text) { lines_.emplace_back(text); }};
};

TEST_F(SqliteStorageTest, EachSchemaStepIsAppliedOnceAndRecorded) {
  {
    auto storage = Open();
    ASSERT_TRUE(storage);
    ASSERT_TRUE(storage->Run(Access::Write, [](Transaction& tx) {
      tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES (?, ?)",
                 {std::string("T1"), std::string("P1")});
      return TransactionEnd::Commit;
    }));
  }
  auto reopened = Open();
  ASSERT_TRUE(reopened);
  const auto versions = Read(*reopened, "SELECT version, applied_at FROM schema_migrations");
  ASSERT_EQ(versions.size(), SchemaMigrations().size());
  for (std::size_t i = 0; i < versions.size(); ++i) {
    EXPECT_EQ(versions[i].Int(0), SchemaMigrations()[i].version);
    EXPECT_EQ(versions[i].Int(1), now_.time_since_epoch().count());
  }
  EXPECT_EQ(Read(*reopened, "SELECT publisher_id FROM titles").at(0).Text(0), "P1");
  EXPECT_EQ(Read(*reopened, "PRAGMA journal_mode").at(0).Text(0), "wal");
}

TEST_F(SqliteStorageTest, AFailedStatementRollsTheWholeTransactionBack) {
  auto storage = Open();
  ASSERT_TRUE(storage);
  const bool stored = storage->Run(Access::Write, [](Transaction& tx) {
    tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES (?, ?)",
               {std::string("T1"), std::string("P1")});
    tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES (?, ?)",
               {std::string("T1"), std::string("P2")});
    EXPECT_TRUE(tx.failed());
    EXPECT_TRUE(tx.Query("SELECT 1", {}).empty());
    return TransactionEnd::Commit;
  });
  EXPECT_FALSE(stored);
  EXPECT_THAT(lines_, Contains(HasSubstr("UNIQUE constraint failed")));
  EXPECT_TRUE(Read(*storage, "SELECT title_id FROM titles").empty());
}

TEST_F(SqliteStorageTest, ARollbackAskedForKeepsNothing) {
  auto storage = Open();
  ASSERT_TRUE(storage);
  EXPECT_TRUE(storage->Run(Access::Write, [](Transaction& tx) {
    tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES (?, ?)",
               {std::string("T1"), std::string("P1")});
    return TransactionEnd::Rollback;
  }));
  EXPECT_TRUE(Read(*storage, "SELECT title_id FROM titles").empty());
}

TEST_F(SqliteStorageTest, WorkThatThrowsIsRolledBackAndTheNextRequestRuns) {
  auto storage = Open();
  ASSERT_TRUE(storage);
  EXPECT_FALSE(storage->Run(Access::Write, [](Transaction& tx) -> TransactionEnd {
    tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES (?, ?)",
               {std::string("T1"), std::string("P1")});
    throw std::runtime_error("out of memory");
  }));
  EXPECT_THAT(lines_, Contains(HasSubstr("out of memory")));
  EXPECT_TRUE(Read(*storage, "SELECT title_id FROM titles").empty());
}

TEST_F(SqliteStorageTest, AFileThatIsNoDatabaseIsRefusedAndLeftAsItWas) {
  const std::string bytes(4096, 'x');
  folder_.Write("service.db", bytes);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(lines_.empty());
  EXPECT_EQ(folder_.ReadFile("service.db"), bytes);
}

// Runs statements on a file outside the storage, as another program would; the first column of
// the last row they give, when any.
std::string RunOn(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string value;
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int, char** columns, char**) {
        *static_cast<std::string*>(out) = columns[0] == nullptr ? "" : columns[0];
        return 0;
      },
      &value, nullptr);
  sqlite3_close(db);
  return value;
}

constexpr const char* kMark = "1198281590";

TEST_F(SqliteStorageTest, AnotherProgramsDatabaseIsRefusedAndLeftAsItWas) {
  RunOn(file_, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')");
  const std::optional<std::string> before = folder_.ReadFile("service.db");
  EXPECT_FALSE(Open());
  EXPECT_THAT(lines_, Contains(HasSubstr("left untouched: it belongs to another program")));
  EXPECT_EQ(folder_.ReadFile("service.db"), before);
}

TEST_F(SqliteStorageTest, ANewDatabaseAndOneOfAnEarlierVersionAreMarkedAsTheServices) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(RunOn(file_, "PRAGMA application_id"), kMark);
  // The versions before the mark left it at 0.
  RunOn(file_, "PRAGMA application_id=0");
  ASSERT_TRUE(Open());
  EXPECT_EQ(RunOn(file_, "PRAGMA application_id"), kMark);
}

// A folder named like an address is a folder: the file named in its options is never opened.
TEST_F(SqliteStorageTest, AFolderNamedLikeAnAddressIsAFolder) {
  const std::filesystem::path victim = folder_.path() / "victim.db";
  RunOn(victim, "CREATE TABLE notes (body TEXT)");
  const std::optional<std::string> before = folder_.ReadFile("victim.db");
  const std::filesystem::path named = "file:" + victim.string() + "?a=";
  SqliteStorage::Open(named / "service.db", now_, log_);
  EXPECT_EQ(folder_.ReadFile("victim.db"), before);
  EXPECT_EQ(RunOn(victim, "SELECT count(*) FROM sqlite_schema"), "1");
}

}  // namespace
}  // namespace service
