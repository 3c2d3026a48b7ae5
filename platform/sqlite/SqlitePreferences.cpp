#include "sqlite/SqlitePreferences.h"

#include <sqlite3.h>

#include <initializer_list>
#include <utility>

#include "engine/Log.h"

namespace sqlite {

namespace {

// Long enough to ride out another connection's single write, short enough not to stall a start.
constexpr int kBusyTimeoutMilliseconds = 1000;

// No declared type on the value: SQLite keeps each value in the class it was written with, so
// ints, floats and texts read back as what they were.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";

struct CloseConnection {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// An empty database or one with the store's table; anything else belongs to someone else.
bool IsOwnDatabase(sqlite3* db, std::string& error) {
  std::optional<SqliteStatement> schema = SqliteStatement::Prepare(
      db, "SELECT count(*), count(*) FILTER (WHERE name = 'preferences') FROM sqlite_schema",
      error);
  if (!schema) return false;
  if (!schema->Step()) {
    error = schema->error();
    return false;
  }
  if (schema->IntAt(0) == 0) return true;
  if (schema->IntAt(1) == 0) {
    error = "the database belongs to another program";
    return false;
  }
  return SqliteStatement::Prepare(db, "SELECT key, value FROM preferences LIMIT 0", error)
      .has_value();
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file,
                                                           std::string& error) {
  if (file.has_parent_path()) {
    std::error_code folderError;
    std::filesystem::create_directories(file.parent_path(), folderError);
    if (folderError) {
      error =
          "cannot create the folder " + file.parent_path().string() + ": " + folderError.message();
      return nullptr;
    }
  }
  sqlite3* opened = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection db(opened);
  if (result != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db.get()) : "out of memory";
    return nullptr;
  }
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    error = "the file is read-only";
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMilliseconds);
  // Read before anything is changed: a database of another program is left as it is.
  if (!IsOwnDatabase(db.get(), error)) return nullptr;
  // The write transaction proves the file is a database this process may change right now.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable,
                          "BEGIN IMMEDIATE", "COMMIT"}) {
    if (sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db.get());
      return nullptr;
    }
  }
  std::optional<SqliteStatement> select = SqliteStatement::Prepare(db.get(), kSelect, error);
  std::optional<SqliteStatement> upsert = SqliteStatement::Prepare(db.get(), kUpsert, error);
  std::optional<SqliteStatement> remove = SqliteStatement::Prepare(db.get(), kDelete, error);
  if (!select || !upsert || !remove) return nullptr;
  return std::unique_ptr<SqlitePreferences>(new SqlitePreferences(
      db.release(), std::move(*select), std::move(*upsert), std::move(*remove)));
}

SqlitePreferences::SqlitePreferences(sqlite3* db, SqliteStatement select, SqliteStatement upsert,
                                     SqliteStatement remove)
    : db_(db), select_(std::move(select)), upsert_(std::move(upsert)), remove_(std::move(remove)) {}

SqlitePreferences::~SqlitePreferences() {
  if (sqlite3_get_autocommit(db_) == 0) {
    engine::LogWarning("Preferences: closed during an unfinished save; the save is undone");
    Execute("ROLLBACK");
  }
  // Closes once the statements, destroyed after this body, are finalised.
  sqlite3_close_v2(db_);
}

template <typename T, typename Read>
std::optional<T> SqlitePreferences::Lookup(std::string_view key, Read read) const {
  select_.BindText(1, key);
  std::optional<T> value;
  if (select_.Step())
    value = read(select_);
  else if (select_.failed())
    engine::LogError("Preferences: cannot read " + Quoted(key) + ": " + select_.error());
  select_.Reset();
  return value;
}

std::optional<int> SqlitePreferences::GetInt(std::string_view key) const {
  return Lookup<int>(key, [](const SqliteStatement& row) -> std::optional<int> {
    if (!row.IsInteger(0) || !std::in_range<int>(row.IntAt(0))) return std::nullopt;
    return static_cast<int>(row.IntAt(0));
  });
}

std::optional<float> SqlitePreferences::GetFloat(std::string_view key) const {
  return Lookup<float>(key, [](const SqliteStatement& row) -> std::optional<float> {
    if (!row.IsReal(0)) return std::nullopt;
    return static_cast<float>(row.RealAt(0));
  });
}

std::optional<std::string> SqlitePreferences::GetString(std::string_view key) const {
  return Lookup<std::string>(key, [](const SqliteStatement& row) -> std::optional<std::string> {
    if (!row.IsText(0)) return std::nullopt;
    return row.TextAt(0);
  });
}

bool SqlitePreferences::HasKey(std::string_view key) const {
  return Lookup<bool>(key, [](const SqliteStatement&) { return true; }).has_value();
}

void SqlitePreferences::SetInt(std::string_view key, int value) {
  upsert_.BindText(1, key);
  upsert_.BindInt(2, value);
  RunWrite(upsert_, key);
}

void SqlitePreferences::SetFloat(std::string_view key, float value) {
  upsert_.BindText(1, key);
  upsert_.BindReal(2, value);
  RunWrite(upsert_, key);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
  upsert_.BindText(1, key);
  upsert_.BindText(2, value);
  RunWrite(upsert_, key);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
  remove_.BindText(1, key);
  RunWrite(remove_, key);
}

void SqlitePreferences::RunWrite(SqliteStatement& statement, std::string_view key) {
  // A save that already failed stores nothing more, so it can be undone whole.
  if (!transactionFailed_) {
    statement.Step();
    if (statement.failed()) {
      engine::LogError("Preferences: cannot store " + Quoted(key) + ": " + statement.error());
      transactionFailed_ = transactionDepth_ > 0;
    }
  }
  statement.Reset();
}

void SqlitePreferences::BeginTransaction() {
  if (transactionDepth_++ > 0) return;
  transactionFailed_ = !Execute("BEGIN IMMEDIATE");
  if (transactionFailed_)
    engine::LogError("Preferences: cannot start a save, nothing of it is stored: " + LastError());
}

bool SqlitePreferences::CommitTransaction() {
  if (transactionDepth_ == 0) {
    engine::LogWarning("Preferences: a save was ended that was never begun");
    return false;
  }
  if (--transactionDepth_ > 0) return !transactionFailed_;
  const bool failed = std::exchange(transactionFailed_, false);
  if (!failed && Execute("COMMIT")) return true;
  if (!failed) engine::LogError("Preferences: cannot finish the save: " + LastError());
  Undo();
  return false;
}

void SqlitePreferences::RollbackTransaction() {
  if (transactionDepth_ == 0) {
    engine::LogWarning("Preferences: a save was abandoned that was never begun");
    return;
  }
  // The outer pairs store nothing more and end undone.
  transactionFailed_ = true;
  if (--transactionDepth_ > 0) return;
  transactionFailed_ = false;
  Undo();
}

void SqlitePreferences::Undo() {
  if (sqlite3_get_autocommit(db_) == 0) Execute("ROLLBACK");
  engine::LogError("Preferences: the save was undone; the store keeps the previous one");
}

bool SqlitePreferences::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqlitePreferences::LastError() const { return sqlite3_errmsg(db_); }

}  // namespace sqlite
