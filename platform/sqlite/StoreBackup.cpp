#include <sqlite3.h>

#include <system_error>

#include "engine/Log.h"
#include "sqlite/SqlitePreferences.h"
#include "sqlite/SqliteStatement.h"

// The store's copies: whole database files made and put back with SQLite's online backup.

namespace sqlite {

namespace {

// Copies every page of `from` into `to` in one step, so the copy is one consistent state.
bool CopyPages(sqlite3* to, sqlite3* from, std::string& error) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (backup == nullptr) {
    error = sqlite3_errmsg(to);
    return false;
  }
  const int stepped = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (stepped == SQLITE_DONE) return true;
  error = sqlite3_errstr(stepped);
  return false;
}

// The file is a whole, undamaged store of this app: anything else is never put back.
bool IsIntactStore(sqlite3* db, std::string& error) {
  StoreContents contents;
  StoreFailure failure;
  if (!ReadStoreContents(db, contents, failure)) {
    error = failure.reason;
    return false;
  }
  if (!contents.hasTable) {
    error = "it holds no stored data";
    return false;
  }
  std::optional<SqliteStatement> check = SqliteStatement::Prepare(db, "PRAGMA quick_check", error);
  if (!check || !check->Step()) {
    if (error.empty()) error = sqlite3_errmsg(db);
    return false;
  }
  if (check->TextAt(0) == "ok") return true;
  error = "the database is damaged: " + check->TextAt(0);
  return false;
}

}  // namespace

bool SqlitePreferences::BackUpTo(const std::filesystem::path& file, std::string& error) const {
  // Written under another name first, so an interrupted copy never passes for a backup.
  std::filesystem::path partial = file;
  partial += ".part";
  StoreFailure failure;
  {
    Connection copy =
        OpenConnection(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, {}, failure);
    if (!copy) {
      error = failure.reason;
      return false;
    }
    // A copy keeps its journal inside itself, so it can be read from a read-only folder.
    if (!CopyPages(copy.get(), db_, error) ||
        sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
      if (error.empty()) error = sqlite3_errmsg(copy.get());
      copy.reset();
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      return false;
    }
  }
  std::error_code renamed;
  std::filesystem::rename(partial, file, renamed);
  if (!renamed) return true;
  error = "cannot name the copy " + file.string() + ": " + renamed.message();
  std::filesystem::remove(partial, renamed);
  return false;
}

bool SqlitePreferences::RestoreFrom(const std::filesystem::path& file, std::string& error) {
  if (transactionDepth_ > 0) {
    error = "a save is under way";
    return false;
  }
  StoreFailure failure;
  Connection source = OpenConnection(file, SQLITE_OPEN_READONLY, {}, failure);
  if (!source) {
    error = failure.reason;
    return false;
  }
  if (!IsIntactStore(source.get(), error)) return false;
  if (!CopyPages(db_, source.get(), error)) return false;
  engine::LogInfo("Preferences: the store now holds " + file.string());
  return true;
}

}  // namespace sqlite
