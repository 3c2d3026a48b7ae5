#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PostgresTestSchema.h"
#include "storage/Migrations.h"
#include "storage/postgres/PostgresDialect.h"
#include "storage/postgres/PostgresStorage.h"

namespace service::test {
namespace {

using ::testing::ElementsAre;

struct SqlCase {
  const char* shared;
  RowLock lock;
  const char* postgres;
};

TEST(PostgresDialectTest, PlaceholdersAreNumberedOutsideQuotesAndLocksBecomeForUpdate) {
  const SqlCase cases[] = {
      {"SELECT a FROM t WHERE b = ? AND c = ?", RowLock::None,
       "SELECT a FROM t WHERE b = $1 AND c = $2"},
      {"SELECT '?' , \"odd?name\" FROM t WHERE b = ?", RowLock::None,
       "SELECT '?' , \"odd?name\" FROM t WHERE b = $1"},
      {"SELECT 'it''s ?' WHERE a = ?", RowLock::None, "SELECT 'it''s ?' WHERE a = $1"},
      {"SELECT amount FROM balances WHERE id = ?", RowLock::ForUpdate,
       "SELECT amount FROM balances WHERE id = $1 FOR UPDATE"},
  };
  for (const SqlCase& c : cases) EXPECT_EQ(ToPostgresSql(c.shared, c.lock), c.postgres) << c.shared;
}

TEST(PostgresDialectTest, StoredTextRoundTripsEveryByteAndKeepsByteOrder) {
  // In byte order, as the originals sort.
  const std::vector<std::string> texts{
      "",
      std::string("\0", 1),
      std::string("\0\0", 2),
      std::string("\0\x01", 2),
      "\x01",
      "\x01\x01",
      "\x02",
      "a",
      std::string("a\0b", 3),
      "a\x01",
      "ab",
  };
  std::vector<std::string> stored;
  for (const std::string& text : texts) {
    stored.push_back(ToStoredText(text));
    EXPECT_EQ(stored.back().find('\0'), std::string::npos);
    EXPECT_EQ(FromStoredText(stored.back()), text);
  }
  for (std::size_t i = 1; i < stored.size(); ++i) EXPECT_LT(stored[i - 1], stored[i]) << i;
  EXPECT_EQ(ToStoredText("plain ключ"), "plain ключ");
}

// The cases below need a server; each has a schema of its own on it.
class PostgresStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string reason = PostgresUnavailable(); !reason.empty()) GTEST_SKIP() << reason;
    schema_ = std::make_unique<PostgresTestSchema>();
  }

  std::unique_ptr<PostgresStorage> Open() {
    auto storage = PostgresStorage::Open(schema_->url(), {}, log_);
    EXPECT_NE(storage, nullptr);
    return storage;
  }

  ServiceLog log_{[](LogLevel, std::string_view) {}};
  std::unique_ptr<PostgresTestSchema> schema_;
};

TEST_F(PostgresStorageTest, ServersStartingAtOnceMigrateTheSchemaOnce) {
  constexpr int kServers = 4;
  std::vector<std::unique_ptr<PostgresStorage>> storages(kServers);
  std::vector<std::thread> threads;
  for (auto& storage : storages) {
    threads.emplace_back([&] { storage = PostgresStorage::Open(schema_->url(), {}, log_); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const auto& storage : storages) ASSERT_NE(storage, nullptr);

  std::vector<std::int64_t> versions;
  ASSERT_TRUE(storages[0]->Run(Access::Read, [&](Transaction& tx) {
    for (const SqlRow& row :
         tx.Query("SELECT version FROM schema_migrations ORDER BY version", {})) {
      versions.push_back(row.Int(0));
    }
    return TransactionEnd::Rollback;
  }));
  std::vector<std::int64_t> expected;
  for (const Migration& migration : SchemaMigrations()) expected.push_back(migration.version);
  EXPECT_EQ(versions, expected);
}

TEST_F(PostgresStorageTest, ADeadlockedRequestRunsAgainAndBothComplete) {
  auto first = Open();
  auto second = Open();
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(first->Run(Access::Write, [](Transaction& tx) {
    tx.Execute(
        "INSERT INTO balances (title_id, player_id, currency, amount) VALUES "
        "('T', 'p', 'A', 0), ('T', 'p', 'B', 0)",
        {});
    return TransactionEnd::Commit;
  }));

  // Each locks one row, waits until the other holds its own, then wants the other's.
  std::atomic<int> holding = 0;
  std::atomic<int> attempts = 0;
  const auto crosswise = [&](PostgresStorage& storage, const char* mine, const char* theirs) {
    return storage.Run(Access::Write, [&, mine, theirs](Transaction& tx) {
      const bool firstAttempt = attempts++ < 2;
      const char* lock = "SELECT amount FROM balances WHERE title_id = 'T' AND currency = ?";
      tx.Query(lock, {std::string(mine)}, RowLock::ForUpdate);
      if (firstAttempt) {
        ++holding;
        while (holding < 2) std::this_thread::yield();
      }
      tx.Query(lock, {std::string(theirs)}, RowLock::ForUpdate);
      tx.Execute("UPDATE balances SET amount = amount + 1 WHERE title_id = 'T'", {});
      return TransactionEnd::Commit;
    });
  };
  bool firstDone = false;
  std::thread other([&] { firstDone = crosswise(*first, "A", "B"); });
  const bool secondDone = crosswise(*second, "B", "A");
  other.join();

  EXPECT_TRUE(firstDone);
  EXPECT_TRUE(secondDone);
  // At least one run again; under load the retry can take the freed row before the winner
  // does and deadlock once more, which the next run rides out.
  EXPECT_GE(attempts.load(), 3);
  std::vector<std::int64_t> amounts;
  ASSERT_TRUE(first->Run(Access::Read, [&](Transaction& tx) {
    for (const SqlRow& row : tx.Query("SELECT amount FROM balances ORDER BY currency", {})) {
      amounts.push_back(row.Int(0));
    }
    return TransactionEnd::Rollback;
  }));
  EXPECT_THAT(amounts, ElementsAre(2, 2));
}

TEST(PostgresStorageOpenTest, AnUnreachableServerOpensNothingAndSaysWhy) {
  std::vector<std::string> lines;
  const ServiceLog log([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
  EXPECT_EQ(PostgresStorage::Open("postgresql://glint:hunter2@127.0.0.1:1/none", {}, log), nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_THAT(lines.front(), ::testing::HasSubstr("Service database cannot be reached"));
  for (const std::string& line : lines)
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("hunter2")));
}

}  // namespace
}  // namespace service::test
