#include "storage/sqlite/SqliteStorage.h"

#include <sqlite3.h>

#include <exception>
#include <string>
#include <system_error>

#include "storage/MigrationRunner.h"
#include "storage/sqlite/SqliteTransaction.h"

namespace service {
namespace {

// Marks a database as the service's own (PRAGMA application_id), so that another program's
// file is never taken for one: "GlSv".
constexpr int kServiceApplicationId = 0x476C5376;

// The columns of the migration table, which the versions before the mark made too.
constexpr const char* kMigrationColumns = "version,applied_at";

// True when the file, read without changing anything, is the service's: marked as ours, an
// empty database, or an unmarked one that holds the service's migration table. Anything else
// gives the reason.
bool IsServiceDatabase(sqlite3* db, std::string& reason) {
  sqlite3_stmt* facts = nullptr;
  const char* sql =
      "SELECT (SELECT application_id FROM pragma_application_id), "
      "(SELECT count(*) FROM sqlite_schema), "
      "(SELECT group_concat(name, ',') FROM pragma_table_info('schema_migrations'))";
  if (sqlite3_prepare_v2(db, sql, -1, &facts, nullptr) != SQLITE_OK ||
      sqlite3_step(facts) != SQLITE_ROW) {
    reason = sqlite3_errmsg(db);
    sqlite3_finalize(facts);
    return false;
  }
  const long long applicationId = sqlite3_column_int64(facts, 0);
  const long long objects = sqlite3_column_int64(facts, 1);
  const auto* columns = reinterpret_cast<const char*>(sqlite3_column_text(facts, 2));
  const bool earlierVersion = columns != nullptr && std::string(columns) == kMigrationColumns;
  sqlite3_finalize(facts);
  if (applicationId == kServiceApplicationId ||
      (applicationId == 0 && (objects == 0 || earlierVersion)))
    return true;
  reason = "it belongs to another program";
  return false;
}

}  // namespace

std::unique_ptr<SqliteStorage> SqliteStorage::Open(const std::filesystem::path& file, Timestamp now,
                                                   const ServiceLog& log,
                                                   const SqliteSettings& settings) {
  // By its absolute path with URI names off, so no folder name is read as options or as
  // another file.
  std::error_code pathError;
  const std::filesystem::path absolute = std::filesystem::absolute(file, pathError);
  if (pathError) {
    log.Error("Service database " + file.string() + " cannot be found: " + pathError.message());
    return nullptr;
  }
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(absolute, settings, log));
  auto writer = SqliteConnection::Open(absolute, log);
  if (!writer) return nullptr;
  // Checked before anything is written: another program's file is left as it is.
  if (std::string reason; !IsServiceDatabase(writer->db(), reason)) {
    log.Error("Service database " + absolute.string() +
              " is not used, and left untouched: " + reason);
    return nullptr;
  }
  if (!storage->Tune(*writer, Access::Write)) {
    log.Error("Service database " + absolute.string() + " cannot be set up");
    return nullptr;
  }
  storage->writer_ = std::make_unique<SqliteWriter>(std::move(writer), log);
  const std::string mark = "PRAGMA application_id=" + std::to_string(kServiceApplicationId);
  const bool marked =
      ApplyMigrations(*storage, now, log) && storage->Run(Access::Write, [&](Transaction& tx) {
        tx.ExecuteScript(mark);
        return TransactionEnd::Commit;
      });
  return marked ? std::move(storage) : nullptr;
}

bool SqliteStorage::Tune(SqliteConnection& connection, Access access) const {
  const std::string cache = "PRAGMA cache_size=-" + std::to_string(settings_.cacheBytes / 1024);
  const std::string map = "PRAGMA mmap_size=" + std::to_string(settings_.mapBytes);
  const bool tuned = connection.Execute(cache.c_str()) && connection.Execute(map.c_str());
  return tuned &&
         (access == Access::Write ? connection.Execute("PRAGMA journal_mode=WAL") &&
                                        connection.Execute(settings_.sync == SqliteSync::Full
                                                               ? "PRAGMA synchronous=FULL"
                                                               : "PRAGMA synchronous=NORMAL")
                                  // A read connection that was handed a write would fail rather
                                  // than write unlocked.
                                  : connection.Execute("PRAGMA query_only=1"));
}

std::unique_ptr<SqliteConnection> SqliteStorage::TakeReader() {
  {
    std::unique_lock lock(readersMutex_);
    const std::size_t limit = settings_.readers == 0 ? 1 : settings_.readers;
    readerReturned_.wait(lock, [&] { return !idleReaders_.empty() || openReaders_ < limit; });
    if (!idleReaders_.empty()) {
      auto reader = std::move(idleReaders_.back());
      idleReaders_.pop_back();
      return reader;
    }
    ++openReaders_;
  }
  auto reader = SqliteConnection::Open(file_, log_);
  if (reader && !Tune(*reader, Access::Read)) reader.reset();
  if (!reader) {
    const std::lock_guard lock(readersMutex_);
    --openReaders_;
    readerReturned_.notify_one();
  }
  return reader;
}

void SqliteStorage::ReturnReader(std::unique_ptr<SqliteConnection> reader) {
  {
    const std::lock_guard lock(readersMutex_);
    idleReaders_.push_back(std::move(reader));
  }
  readerReturned_.notify_one();
}

bool SqliteStorage::Read(SqliteConnection& connection,
                         const std::function<TransactionEnd(Transaction&)>& work) {
  if (!connection.Execute("BEGIN")) return false;
  SqliteTransaction transaction(connection);
  try {
    work(transaction);
  } catch (const std::exception& error) {
    log_.Error(std::string("Service request failed: ") + error.what());
    connection.Execute("ROLLBACK");
    return false;
  }
  // A read changed nothing, so its end is the same either way.
  const bool ended = connection.Execute("ROLLBACK");
  if (transaction.failed()) {
    log_.Error("Service database statement failed: " + transaction.error());
    return false;
  }
  return ended;
}

bool SqliteStorage::Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) {
  if (access == Access::Write) return writer_->Run(work);
  auto reader = TakeReader();
  if (!reader) return false;
  const bool ran = Read(*reader, work);
  ReturnReader(std::move(reader));
  return ran;
}

bool SqliteStorage::Reachable() {
  auto reader = TakeReader();
  if (!reader) return false;
  const bool answered = reader->Execute("SELECT 1");
  ReturnReader(std::move(reader));
  return answered;
}

}  // namespace service
