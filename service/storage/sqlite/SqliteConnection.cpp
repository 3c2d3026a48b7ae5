/*
 * Opens SQLite connections, caches the statements prepared on them and runs plain SQL. Open hands
 * a connection over only after its busy timeout is set; Statement then fills a map keyed by the
 * SQL text, which the destructor finalizes before closing the handle.
 */
#include "storage/sqlite/SqliteConnection.h"

#include <sqlite3.h>

namespace service {
namespace {

// Rides out a checkpoint or another process's write without failing the request.
constexpr int kBusyTimeoutMs = 5000;

}  // namespace

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::filesystem::path& file,
                                                         const ServiceLog& log) {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    log.Error("Service database " + file.string() +
              " cannot be opened: " + (db ? sqlite3_errmsg(db) : "out of memory"));
    // SQLite usually allocates a handle even when opening fails, so it is closed here, after its
    // message was read; closing null does nothing.
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return std::unique_ptr<SqliteConnection>(new SqliteConnection(db, log));
}

SqliteConnection::~SqliteConnection() {
  // sqlite3_close refuses to close a connection that still has unfinalized statements, so they go
  // first.
  for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

sqlite3_stmt* SqliteConnection::Statement(std::string_view sql) {
  const auto found = statements_.find(std::string(sql));
  if (found != statements_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  // Only successes are kept: SQL that failed to prepare is tried again on its next use.
  statements_.emplace(std::string(sql), statement);
  return statement;
}

bool SqliteConnection::Execute(const char* sql) {
  char* message = nullptr;
  const bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok) log_.Error(std::string("Service database: ") + (message ? message : sql));
  sqlite3_free(message);
  return ok;
}

}  // namespace service
