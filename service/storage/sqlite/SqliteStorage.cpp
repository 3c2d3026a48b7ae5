/*
 * Keeps one SQLite connection and lets requests use it in turn under a mutex. Open configures the
 * connection and applies the schema steps through Run. Run begins a transaction, passes it to the
 * work and ends it, and on each path after a successful BEGIN it commits or issues a rollback
 * before the mutex is released.
 */
#include "storage/sqlite/SqliteStorage.h"

#include <sqlite3.h>

#include <exception>
#include <string>

#include "storage/MigrationRunner.h"
#include "storage/sqlite/SqliteTransaction.h"

namespace service {
namespace {

// Rides out a checkpoint or another process's write without failing the request.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

std::unique_ptr<SqliteStorage> SqliteStorage::Open(const std::filesystem::path& file, Timestamp now,
                                                   const ServiceLog& log) {
  sqlite3* db = nullptr;
  // SQLite's own connection mutex is left out, so each use of the handle by requests must hold
  // mutex_.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    log.Error("Service database " + file.string() +
              " cannot be opened: " + (db ? sqlite3_errmsg(db) : "out of memory"));
    // SQLite usually hands back a handle even when opening fails, and it must be closed; closing
    // null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // From here the storage owns the handle, so the early returns below close it.
  std::unique_ptr<SqliteStorage> storage(new SqliteStorage(db, log));
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (!storage->Execute("PRAGMA journal_mode=WAL") ||
      !storage->Execute("PRAGMA synchronous=FULL")) {
    log.Error("Service database " + file.string() + " cannot be set up");
    return nullptr;
  }
  if (!ApplyMigrations(*storage, now, log)) return nullptr;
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
  // Held while the work runs. The mutex is not recursive, so the work must not call Run or
  // Reachable on this storage.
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
  // A failed commit, for instance on a busy database, can leave the transaction open, and the next
  // BEGIN would then fail.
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
