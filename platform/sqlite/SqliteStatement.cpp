/*
 * Owns one compiled SQLite statement and turns SQLite's result codes into a value, a flag or a
 * message. Prepare yields a statement only when the text compiles; callers then bind, call Step
 * until it returns false, read the columns between steps, and Reset before the next run. A false
 * from Step can mean the end of the rows or a failure, and error_ tells the two apart.
 */
#include "sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace sqlite {

// The source is left with a null handle, so its destructor finalizes nothing and the statement is
// freed once.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), error_(std::move(other.error_)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  // Without this check a self-move would finalize the very statement it is meant to keep.
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

std::optional<SqliteStatement> SqliteStatement::Prepare(sqlite3* db, std::string_view sql,
                                                        std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    error = sqlite3_errmsg(db);
    // A failed prepare leaves a null handle, and finalizing null is a no-op.
    sqlite3_finalize(statement);
    return std::nullopt;
  }
  return SqliteStatement(statement);
}

void SqliteStatement::BindText(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the viewed text may go away
  // before Step runs.
  sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                    SQLITE_TRANSIENT);
}

void SqliteStatement::BindInt(int index, long long value) {
  sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::BindReal(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

bool SqliteStatement::Step() {
  const int result = sqlite3_step(statement_);
  if (result != SQLITE_ROW && result != SQLITE_DONE)
    error_ = sqlite3_errmsg(sqlite3_db_handle(statement_));
  return result == SQLITE_ROW;
}

void SqliteStatement::Reset() {
  // sqlite3_reset keeps the old bindings, so they are cleared separately; a parameter not bound
  // again then reads as NULL.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  error_.clear();
}

bool SqliteStatement::IsInteger(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool SqliteStatement::IsReal(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_FLOAT;
}

bool SqliteStatement::IsText(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

long long SqliteStatement::IntAt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::RealAt(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::TextAt(int column) const {
  // The text is fetched before its length because fetching it may convert the value, and the byte
  // count must be that of the converted form. A NULL column gives a null pointer and 0 bytes,
  // hence an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return std::string(text == nullptr ? "" : text,
                     static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

}  // namespace sqlite
