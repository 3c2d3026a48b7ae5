/*
 * Runs statements inside a transaction that the caller opens and ends. Query and Execute share
 * RunStatement, which borrows a cached statement from the connection, binds the values and steps
 * it to its end. The first failure stays in error_ and turns later calls into no-ops, so work can
 * run through and failed() be checked once afterwards.
 */
#include "storage/sqlite/SqliteTransaction.h"

#include <sqlite3.h>

#include <memory>

#include "storage/sqlite/SqliteConnection.h"

namespace service {
namespace {

// Leaves a cached statement ready for its next use, its values let go.
void Reset(sqlite3_stmt* statement) {
  // Reset repeats the error code of a failed step; it can be ignored because RunStatement has
  // already kept the message.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}
using ResetOnExit = std::unique_ptr<sqlite3_stmt, decltype(&Reset)>;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    return sqlite3_bind_int64(statement, index, *number);
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // run; RunStatement clears the bindings before the caller's params can go away.
    return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                             SQLITE_STATIC);
  }
  return sqlite3_bind_null(statement, index);
}

SqlValue ColumnValue(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return std::monostate{};
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    default: {
      // Other types come back as text, a real 2.5 as "2.5". The text is fetched first because that
      // call converts the value, and the byte count must be that of the converted form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
  }
}

}  // namespace

std::vector<SqlRow> SqliteTransaction::Query(std::string_view sql,
                                             const std::vector<SqlValue>& params, RowLock) {
  std::vector<SqlRow> rows;
  // Rows read before a failure are dropped, so a partial result is never taken for a whole one.
  if (!RunStatement(sql, params, &rows)) rows.clear();
  return rows;
}

std::int64_t SqliteTransaction::Execute(std::string_view sql, const std::vector<SqlValue>& params) {
  if (!RunStatement(sql, params, nullptr)) return 0;
  return sqlite3_changes64(connection_.db());
}

void SqliteTransaction::ExecuteScript(std::string_view sql) {
  if (failed()) return;
  const std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(connection_.db(), text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error_ = message ? message : "unknown SQLite failure";
  }
  sqlite3_free(message);
}

bool SqliteTransaction::RunStatement(std::string_view sql, const std::vector<SqlValue>& params,
                                     std::vector<SqlRow>* rows) {
  if (failed()) return false;
  sqlite3* db = connection_.db();
  sqlite3_stmt* raw = connection_.Statement(sql);
  if (!raw) {
    error_ = sqlite3_errmsg(db);
    return false;
  }
  // Every return below resets the statement; left half-stepped, the cached copy would refuse new
  // bindings on its next use.
  const ResetOnExit statement(raw, &Reset);
  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite numbers parameters from 1, so params[0] is bound at index 1.
    if (Bind(raw, static_cast<int>(i) + 1, params[i]) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db);
      return false;
    }
  }
  for (;;) {
    const int step = sqlite3_step(raw);
    if (step == SQLITE_DONE) return true;
    if (step != SQLITE_ROW) {
      error_ = sqlite3_errmsg(db);
      return false;
    }
    if (!rows) continue;
    SqlRow row;
    const int count = sqlite3_column_count(raw);
    row.columns.reserve(static_cast<std::size_t>(count));
    for (int column = 0; column < count; ++column) row.columns.push_back(ColumnValue(raw, column));
    rows->push_back(std::move(row));
  }
}

}  // namespace service
