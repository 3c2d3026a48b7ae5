/*
 * Copies a store's rows into memory, trying an ordinary read-only connection first and an
 * immutable one second. ReadStoreSnapshot chooses how the file is opened, and CopyRows checks
 * whose file it is before it reads a row. Each try fills a copy of its own, so rows from a read
 * that broke off never mix with those of the next.
 */
#include "sqlite/StoreSnapshot.h"

#include <sqlite3.h>

#include <utility>

#include "engine/Log.h"
#include "sqlite/SqliteStatement.h"

namespace sqlite {

namespace {

// The file's own path as a URI that opens it immutable: read as it is on disk, without the
// shared-memory file that a read-only folder or a full disk cannot hold.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  // Bytes outside the plain set are escaped, so a '?' in a folder name does not start the URI's
  // options: it is 0x3F and becomes %3F. Taken as unsigned, a byte above 127 still shifts to an
  // index from 0 to 15.
  for (const unsigned char c : std::filesystem::absolute(file).string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '.' || c == '_';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      constexpr const char* kHex = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    }
  }
  return uri + "?immutable=1";
}

bool CopyRows(sqlite3* db, engine::MemoryPreferences& copy, StoreFailure& failure) {
  StoreContents contents;
  if (!ReadStoreContents(db, contents, failure)) return false;
  // A store without its table yet holds no preferences, which is a success with nothing copied.
  if (!contents.hasTable) return true;
  std::string error;
  std::optional<SqliteStatement> rows =
      SqliteStatement::Prepare(db, "SELECT key, value FROM preferences", error);
  if (!rows) {
    failure = FailureOf(db);
    return false;
  }
  while (rows->Step()) {
    const std::string key = rows->TextAt(0);
    // An integer outside int's range matches none of the branches, so 3000000000 is logged and
    // left out rather than cut down to a wrong number.
    if (rows->IsInteger(1) && std::in_range<int>(rows->IntAt(1)))
      copy.SetInt(key, static_cast<int>(rows->IntAt(1)));
    else if (rows->IsReal(1))
      copy.SetFloat(key, static_cast<float>(rows->RealAt(1)));
    else if (rows->IsText(1))
      copy.SetString(key, rows->TextAt(1));
    else
      engine::LogWarning("Preferences: \"" + key + "\" holds no value the app reads; left out");
  }
  // The loop ends the same way after the last row and on an error; without this check a partial
  // copy would pass for the whole store.
  if (rows->failed()) {
    failure = FailureOf(db);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<engine::MemoryPreferences> ReadStoreSnapshot(const std::filesystem::path& file,
                                                             const StoreOptions& options,
                                                             StoreFailure& failure) {
  auto copy = std::make_unique<engine::MemoryPreferences>();
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return copy;
  // The connection lives only as long as this if statement, so it is released before the second
  // one opens.
  if (Connection db = OpenConnection(file, SQLITE_OPEN_READONLY, options, failure);
      db && CopyRows(db.get(), *copy, failure))
    return copy;
  // Another program's file stays foreign however it is opened, so there is no second try.
  if (failure.problem == StoreProblem::Foreign) return nullptr;

  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(ImmutableUri(file).c_str(), &opened,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  // An immutable connection takes no locks, so it needs no busy time-out.
  Connection db(opened);
  copy = std::make_unique<engine::MemoryPreferences>();
  if (result == SQLITE_OK && CopyRows(db.get(), *copy, failure)) return copy;
  if (result != SQLITE_OK) failure = FailureOf(db.get());
  return nullptr;
}

}  // namespace sqlite
