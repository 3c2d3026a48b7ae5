#include "storage/sqlite/SqliteStorage.h"

#include <sqlite3.h>

#include <exception>
#include <string>
#include <system_error>

#include "storage/MigrationRunner.h"
#include "storage/sqlite/SqliteTransaction.h"

namespace service {
namespace {

// Rides out a checkpoint or another process's write without failing the request.
constexpr int kBusyTimeoutMs = 5000;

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
                                                   const ServiceLog& log) {
  // By its absolute path with URI names off, so no folder name is read as options or as
  // another file.
  std::error_code pathError;
  const std::filesystem::path absolute = std::filesystem::absolute(file, pathError);
  if (pathError) {
    log.Error("Service database " + file.string() + " cannot be found: " + pathError.message());
    return nullptr;
  }
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(absolute.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    log.Error("Service database " + absolute.string() +
              " cannot be opened: " + (db ? sqlite3_errmsg(db) : "out of memory"));
    sqlite3_close(db);
    return nullptr;
  }
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(db, log));
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Checked before anything is written: another program's file is left as it is.
  if (std::string reason; !IsServiceDatabase(db, reason)) {
    log.Error("Service database " + absolute.string() +
              " is not used, and left untouched: " + reason);
    return nullptr;
  }
  if (!storage->Execute("PRAGMA journal_mode=WAL") ||
      !storage->Execute("PRAGMA synchronous=FULL")) {
    log.Error("Service database " + file.string() + " cannot be set up");
    return nullptr;
  }
  const std::string mark = "PRAGMA application_id=" + std::to_string(kServiceApplicationId);
  if (!ApplyMigrations(*storage, now, log) || !storage->Execute(mark.c_str())) return nullptr;
  return storage;
}

SqliteStorage::~SqliteStorage() { sqlite3_close(db_); }

bool SqliteStorage::Execute(const char* sql) {
  char* message = nullptr;
  const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok) log_.Error(std::string("Service database: ") + (message ? message : sql));
  sqlite3_free(message);
  return ok;
}

bool SqliteStorage::Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) {
  const std::lock_guard lock(mutex_);
  // A writer takes the write lock up front, so it never fails half-way on an upgrade.
  if (!Execute(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN")) return false;
  SqliteTransaction transaction(db_);
  TransactionEnd end = TransactionEnd::Rollback;
  try {
    end = work(transaction);
  } catch (const std::exception& error) {
    // The connection must never stay inside a transaction, or every later request fails.
    log_.Error(std::string("Service request failed, rolled back: ") + error.what());
    Execute("ROLLBACK");
    return false;
  }
  if (transaction.failed()) {
    log_.Error("Service database statement failed, request rolled back: " + transaction.error());
    Execute("ROLLBACK");
    return false;
  }
  if (end == TransactionEnd::Rollback) return Execute("ROLLBACK");
  if (!Execute("COMMIT")) {
    Execute("ROLLBACK");
    return false;
  }
  return true;
}

bool SqliteStorage::Reachable() {
  const std::lock_guard lock(mutex_);
  return Execute("SELECT 1");
}

}  // namespace service
