#include "storage/sqlite/SqliteStorage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <future>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "storage/Migrations.h"

namespace service {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class SqliteStorageTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStorage> Open(const SqliteSettings& settings = {}) {
    return SqliteStorage::Open(file_, now_, log_, settings);
  }

  static bool AddTitle(Storage& storage, const std::string& id) {
    return storage.Run(Access::Write, [&](Transaction& tx) {
      tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES (?, ?)",
                 {id, std::string("P1")});
      return TransactionEnd::Commit;
    });
  }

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

TEST_F(SqliteStorageTest, ReadsRunBesideAnOpenWriteAndSeeOnlyWhatWasCommitted) {
  auto storage = Open();
  ASSERT_TRUE(storage);
  ASSERT_TRUE(AddTitle(*storage, "T1"));
  std::promise<void> writing;
  std::promise<void> readDone;
  auto write = std::async(std::launch::async, [&] {
    return storage->Run(Access::Write, [&](Transaction& tx) {
      tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES ('T2', 'P1')", {});
      writing.set_value();
      readDone.get_future().wait();
      return TransactionEnd::Commit;
    });
  });
  writing.get_future().wait();
  auto read =
      std::async(std::launch::async, [&] { return Read(*storage, "SELECT title_id FROM titles"); });
  // Only a read that waits for the writer could take this long.
  ASSERT_EQ(read.wait_for(std::chrono::seconds(30)), std::future_status::ready);
  const auto rows = read.get();
  readDone.set_value();
  ASSERT_TRUE(write.get());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().Text(0), "T1");
  EXPECT_EQ(Read(*storage, "SELECT title_id FROM titles").size(), 2u);
}

TEST_F(SqliteStorageTest, AReadRequestCannotWrite) {
  auto storage = Open();
  ASSERT_TRUE(storage);
  EXPECT_FALSE(storage->Run(Access::Read, [](Transaction& tx) {
    tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES ('T1', 'P1')", {});
    return TransactionEnd::Commit;
  }));
  EXPECT_THAT(lines_, Contains(HasSubstr("readonly")));
  EXPECT_TRUE(Read(*storage, "SELECT title_id FROM titles").empty());
}

TEST_F(SqliteStorageTest, AStatementThatFailedRunsAgainWithNewValues) {
  auto storage = Open();
  ASSERT_TRUE(storage);
  ASSERT_TRUE(AddTitle(*storage, "T1"));
  EXPECT_FALSE(AddTitle(*storage, "T1"));
  EXPECT_TRUE(AddTitle(*storage, "T2"));
  EXPECT_EQ(Read(*storage, "SELECT title_id FROM titles ORDER BY title_id").size(), 2u);
}

TEST_F(SqliteStorageTest, TheCacheMapAndSyncSettingsReachTheConnections) {
  struct Case {
    SqliteSettings settings;
    std::int64_t cacheKiB;
    std::int64_t mapBytes;
    std::int64_t synchronous;
  };
  const Case cases[] = {
      {{.readers = 2, .cacheBytes = 8 << 20, .mapBytes = 0, .sync = SqliteSync::Full},
       8 << 10,
       0,
       2},
      {{.readers = 1, .cacheBytes = 1 << 20, .mapBytes = 64 << 20, .sync = SqliteSync::Normal},
       1 << 10,
       64 << 20,
       1},
  };
  for (const Case& c : cases) {
    auto storage = Open(c.settings);
    ASSERT_TRUE(storage);
    for (const Access access : {Access::Read, Access::Write}) {
      ASSERT_TRUE(storage->Run(access, [&](Transaction& tx) {
        EXPECT_EQ(tx.Query("PRAGMA cache_size", {}).at(0).Int(0), -c.cacheKiB);
        EXPECT_EQ(tx.Query("PRAGMA mmap_size", {}).at(0).Int(0), c.mapBytes);
        if (access == Access::Write) {
          EXPECT_EQ(tx.Query("PRAGMA synchronous", {}).at(0).Int(0), c.synchronous);
        }
        return TransactionEnd::Rollback;
      }));
    }
  }
}

// Writers from many threads share commits; each keeps exactly what it asked for.
TEST_F(SqliteStorageTest, ConcurrentWritesKeepWhatEachAskedAndNoMore) {
  auto storage = Open();
  ASSERT_TRUE(storage);
  ASSERT_TRUE(AddTitle(*storage, "taken"));
  enum class Ask { Keep, RollBack, Fail };
  constexpr int kThreads = 16;
  constexpr int kWrites = 12;
  std::vector<std::thread> threads;
  std::vector<std::vector<bool>> answers(kThreads, std::vector<bool>(kWrites));
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int w = 0; w < kWrites; ++w) {
        const Ask ask = static_cast<Ask>((t + w) % 3);
        answers[t][w] = storage->Run(Access::Write, [&](Transaction& tx) {
          tx.Execute("INSERT INTO titles (title_id, publisher_id) VALUES (?, 'P')",
                     {"t" + std::to_string(t) + "-" + std::to_string(w)});
          // A second row, so a failure must undo the first one of its own request.
          if (ask == Ask::Fail) tx.Execute("INSERT INTO titles VALUES ('taken', 'P')", {});
          return ask == Ask::RollBack ? TransactionEnd::Rollback : TransactionEnd::Commit;
        });
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::set<std::string> expected{"taken"};
  for (int t = 0; t < kThreads; ++t) {
    for (int w = 0; w < kWrites; ++w) {
      const Ask ask = static_cast<Ask>((t + w) % 3);
      EXPECT_EQ(answers[t][w], ask != Ask::Fail) << t << "-" << w;
      if (ask == Ask::Keep) expected.insert("t" + std::to_string(t) + "-" + std::to_string(w));
    }
  }
  std::set<std::string> stored;
  for (const SqlRow& row : Read(*storage, "SELECT title_id FROM titles")) {
    stored.insert(row.Text(0));
  }
  EXPECT_EQ(stored, expected);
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
