/*
 * Keeps preferences as key and value rows in one SQLite table. `Open` inspects an existing file
 * before changing it, prepares it for writing, and compiles the three statements that later calls
 * bind, step and reset. Transactions are counted so that nested pairs act as one: only the
 * outermost begin and end reach SQLite, and one failed write inside condemns the whole save. The
 * cause of the last failure is kept for the caller to ask for.
 */
#include "sqlite/SqlitePreferences.h"

#include <sqlite3.h>

#include <utility>
#include <vector>

#include "engine/Log.h"

namespace sqlite {

namespace {

// The write-ahead log is copied back into the store once it passes this many pages, and cut
// back to this size when it starts over, so it stays small however often the app saves.
constexpr int kCheckpointPages = 32;
// 32 pages of SQLite's default 4096 bytes are 131072 bytes, the same as this limit, leaving aside
// the log's own headers.
constexpr int kJournalSizeLimitBytes = 128 * 1024;

constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1";
// The replacement acts on a uniqueness conflict, so having one row per key depends on `key` being
// unique in the table.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";

bool RunSql(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A damaged page is found now rather than by a save that would write over it.
bool CheckIntact(sqlite3* db, StoreFailure& failure) {
  std::string error;
  std::optional<SqliteStatement> check = SqliteStatement::Prepare(db, "PRAGMA quick_check", error);
  // The check yields a single row "ok", or rows that describe faults, of which the first is
  // reported.
  if (!check || !check->Step()) {
    failure = FailureOf(db);
    return false;
  }
  if (check->TextAt(0) == "ok") return true;
  // Damage is classed as not a database, which makes `OpenDeviceStore` set the file aside and
  // start a new one.
  failure = {StoreProblem::NotADatabase, "the database is damaged: " + check->TextAt(0)};
  return false;
}

// Sets the store up for writing and proves, with a write of its mark, that this process may
// change it now: a read-only file, a full disk or another writer shows here, not at a save.
bool PrepareForWrites(sqlite3* db, const StoreContents& contents, StoreFailure& failure) {
  // The order matters: SQLite cannot switch to the write-ahead log inside a transaction, so the
  // settings come before the begin. FULL syncs the log at each commit, which lets a finished save
  // survive a power cut. IMMEDIATE takes the write lock at once instead of at the first write.
  std::vector<std::string> steps = {
      "PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
      "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages),
      "PRAGMA journal_size_limit=" + std::to_string(kJournalSizeLimitBytes), "BEGIN IMMEDIATE"};
  // Created inside the transaction, so the table and the mark land together or not at all.
  if (!contents.hasTable) steps.push_back(kTableDefinition);
  steps.push_back("PRAGMA application_id=" + std::to_string(kApplicationId));
  steps.push_back("COMMIT");
  for (const std::string& sql : steps) {
    if (RunSql(db, sql)) continue;
    // Taken before the rollback, which would replace the connection's error with its own result.
    failure = FailureOf(db);
    // Autocommit is off only while a transaction is open, so a failed setting before the begin
    // needs no rollback.
    if (sqlite3_get_autocommit(db) == 0) RunSql(db, "ROLLBACK");
    return false;
  }
  return true;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file,
                                                           StoreFailure& failure,
                                                           const StoreOptions& options) {
  Connection db =
      OpenConnection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options, failure);
  if (!db) return nullptr;
  // Read before anything is changed: a database of another program is left as it is.
  StoreContents contents;
  if (!ReadStoreContents(db.get(), contents, failure) || !CheckIntact(db.get(), failure))
    return nullptr;
  // SQLite may open a protected file read-only even when asked for write access, so a successful
  // open does not prove that it can be written.
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    failure = {StoreProblem::ReadOnly, "the file is read-only"};
    return nullptr;
  }
  if (!PrepareForWrites(db.get(), contents, failure)) return nullptr;
  std::string error;
  std::optional<SqliteStatement> select = SqliteStatement::Prepare(db.get(), kSelect, error);
  std::optional<SqliteStatement> upsert = SqliteStatement::Prepare(db.get(), kUpsert, error);
  std::optional<SqliteStatement> remove = SqliteStatement::Prepare(db.get(), kDelete, error);
  if (!select || !upsert || !remove) {
    failure = {StoreProblem::Unopenable, error};
    return nullptr;
  }
  // The connection passes to the object, whose destructor closes it; on the earlier returns `db`
  // still owns it.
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

// The value is read before the reset, which ends the row. The reset is needed on every path, since
// SQLite refuses new bindings on a statement still in progress and an unfinished read holds its
// snapshot open. `read` may return empty too, so a value of another type looks the same as an
// absent key.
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
    // SQLite integers have 64 bits: 3000000000 does not fit a 32-bit int and is reported as
    // absent, not cut down.
    if (!row.IsInteger(0) || !std::in_range<int>(row.IntAt(0))) return std::nullopt;
    return static_cast<int>(row.IntAt(0));
  });
}

std::optional<float> SqlitePreferences::GetFloat(std::string_view key) const {
  return Lookup<float>(key, [](const SqliteStatement& row) -> std::optional<float> {
    // Nothing is converted: a row holding the integer 1 gives empty, not 1.0.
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
  // A row of any type counts, so a key can exist here while `GetInt` finds nothing for it.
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
      NoteFailure();
      engine::LogError("Preferences: cannot store " + Quoted(key) + ": " + statement.error());
      // Set only inside a transaction. A write outside one stands alone, and a flag left set there
      // would make the following writes be skipped.
      transactionFailed_ = transactionDepth_ > 0;
    }
  }
  // Needed also when the step was skipped, because the caller has already bound its values.
  statement.Reset();
}

void SqlitePreferences::BeginTransaction() {
  if (transactionDepth_++ > 0) return;
  // When this fails the depth still counts, so the caller's commit finds its pair and returns
  // false. The writes in between are skipped; without the flag they would land one by one, outside
  // any transaction.
  transactionFailed_ = !Execute("BEGIN IMMEDIATE");
  if (transactionFailed_) {
    NoteFailure();
    engine::LogError("Preferences: cannot start a save, nothing of it is stored: " + LastError());
  }
}

bool SqlitePreferences::CommitTransaction() {
  if (transactionDepth_ == 0) {
    engine::LogWarning("Preferences: a save was ended that was never begun");
    return false;
  }
  // With two begins and a failed write, the first commit goes from depth 2 to 1 and returns false,
  // and the second reaches 0 and undoes everything. A true from an inner commit means only that
  // nothing has failed so far.
  if (--transactionDepth_ > 0) return !transactionFailed_;
  const bool failed = std::exchange(transactionFailed_, false);
  if (!failed && Execute("COMMIT")) return true;
  if (!failed) {
    NoteFailure();
    engine::LogError("Preferences: cannot finish the save: " + LastError());
  }
  // A commit that fails can leave its transaction open, and the next begin would then fail too.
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
  // SQLite may have rolled back by itself, as it can on a full disk, or the begin may never have
  // succeeded; a rollback would then be an error.
  if (sqlite3_get_autocommit(db_) == 0) Execute("ROLLBACK");
  engine::LogError("Preferences: the save was undone; the store keeps the previous one");
}

bool SqlitePreferences::Execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqlitePreferences::NoteFailure() {
  // Has to run before another call on the connection replaces its error. The result stays until
  // the next failure, as a success does not reset it.
  switch (FailureOf(db_).problem) {
    case StoreProblem::StorageFull:
      lastFailure_ = engine::WriteFailure::kStorageFull;
      return;
    case StoreProblem::ReadOnly:
      lastFailure_ = engine::WriteFailure::kReadOnly;
      return;
    default:
      lastFailure_ = engine::WriteFailure::kDeviceError;
      return;
  }
}

std::string SqlitePreferences::LastError() const { return sqlite3_errmsg(db_); }

}  // namespace sqlite
