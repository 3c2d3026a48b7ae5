/*
 * Opens a store file, decides whether its contents may be used as the store, and sorts failures
 * into the StoreProblem kinds. OpenConnection comes first, and ReadStoreContents then runs one
 * query on the connection it gave. Both report through a StoreFailure. FailureOf builds one from
 * the error state that SQLite keeps on the connection, so it has to run before another SQLite call
 * there replaces that state.
 */
#include "sqlite/StoreFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

#include "sqlite/SqliteStatement.h"

namespace sqlite {

namespace {

StoreProblem ProblemOf(int code, int systemError) {
  // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
  // which is SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return StoreProblem::NotADatabase;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreProblem::Locked;
    case SQLITE_FULL:
      return StoreProblem::StorageFull;
    case SQLITE_READONLY:
      return StoreProblem::ReadOnly;
    default:
      break;
  }
  // Codes such as SQLITE_CANTOPEN do not say why the file failed; the system's error can show that
  // permissions were the cause.
  switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS:
      return StoreProblem::ReadOnly;
    default:
      break;
  }
  // The system's error can be gone by now; a write that failed is taken for a full disk.
  switch (code) {
    // The whole extended code is compared here, since its low byte is the same for a failed read
    // and a failed write.
    case SQLITE_IOERR_WRITE:
    case SQLITE_IOERR_FSYNC:
    case SQLITE_IOERR_TRUNCATE:
    case SQLITE_IOERR_SHMSIZE:
      return StoreProblem::StorageFull;
    default:
      return StoreProblem::Unopenable;
  }
}

StoreProblem ProblemOf(const std::error_code& error) {
  if (error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
      error == std::errc::operation_not_permitted)
    return StoreProblem::ReadOnly;
  if (error == std::errc::no_space_on_device) return StoreProblem::StorageFull;
  return StoreProblem::Unopenable;
}

}  // namespace

// The v2 close accepts a connection with statements still open: SQLite frees it once the last of
// them is finalized.
void CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

StoreFailure FailureOf(sqlite3* db) {
  // sqlite3_open_v2 leaves a null handle only when it cannot allocate one, so there is no
  // connection to ask for a message.
  if (db == nullptr) return {StoreProblem::Unopenable, "out of memory"};
  const int code = sqlite3_extended_errcode(db);
  // The system's error is only current when the file itself failed.
  const bool fileFailed = (code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_CANTOPEN;
  const int systemError = fileFailed ? sqlite3_system_errno(db) : 0;
  std::string reason = sqlite3_errmsg(db);
  if (systemError != 0) reason += std::string(" (") + std::strerror(systemError) + ")";
  return {ProblemOf(code, systemError), std::move(reason)};
}

Connection OpenConnection(const std::filesystem::path& file, int flags, const StoreOptions& options,
                          StoreFailure& failure) {
  std::error_code pathError;
  const std::filesystem::path absolute = std::filesystem::absolute(file, pathError);
  if (pathError) {
    failure = {StoreProblem::Unopenable,
               "cannot resolve " + file.string() + ": " + pathError.message()};
    return nullptr;
  }
  if ((flags & SQLITE_OPEN_CREATE) != 0) {
    // SQLite creates a missing file but not the folders above it.
    std::filesystem::create_directories(absolute.parent_path(), pathError);
    if (pathError) {
      failure = {ProblemOf(pathError), "cannot create the folder " +
                                           absolute.parent_path().string() + ": " +
                                           pathError.message()};
      return nullptr;
    }
  }
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(absolute.c_str(), &opened, flags & ~SQLITE_OPEN_URI, nullptr);
  // Owned before the result is checked: a failed open usually still hands back a handle, which
  // carries the error message and has to be closed.
  Connection db(opened);
  if (result != SQLITE_OK) {
    failure = FailureOf(db.get());
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), static_cast<int>(options.busyTimeout.count()));
  return db;
}

bool ReadStoreContents(sqlite3* db, StoreContents& contents, StoreFailure& failure) {
  std::string error;
  // One row answers everything: the mark, the number of schema objects, how many are named
  // preferences, and whether the table's stored text equals kTableDefinition. Aggregates without
  // GROUP BY give a row even for an empty schema, so a Step without a row is a failure.
  std::optional<SqliteStatement> facts = SqliteStatement::Prepare(
      db,
      "SELECT (SELECT application_id FROM pragma_application_id), count(*), "
      "count(*) FILTER (WHERE name = 'preferences'), "
      "count(*) FILTER (WHERE type = 'table' AND name = 'preferences' AND sql = ?1) "
      "FROM sqlite_schema",
      error);
  if (!facts) {
    failure = FailureOf(db);
    return false;
  }
  facts->BindText(1, kTableDefinition);
  if (!facts->Step()) {
    failure = FailureOf(db);
    return false;
  }
  const long long applicationId = facts->IntAt(0);
  const long long objects = facts->IntAt(1);
  contents.marked = applicationId == kApplicationId;
  contents.hasTable = facts->IntAt(2) > 0;
  // A WITHOUT ROWID table has no separate schema entry for its primary key, so a store with just
  // its table counts 1 object. With an application id of 0 and 2 objects the file is refused, even
  // if one of them is the right table.
  const bool unmarkedStore = applicationId == 0 && objects == 1 && facts->IntAt(3) == 1;
  if (contents.marked || (applicationId == 0 && objects == 0) || unmarkedStore) return true;
  failure = {StoreProblem::Foreign, "the database belongs to another program"};
  return false;
}

}  // namespace sqlite
