#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace sqlite {

// Why a store file cannot serve as the app's writable store.
enum class StoreProblem {
  // Its bytes are not a database, or a damaged one.
  NotADatabase,
  // A database of another program, left untouched.
  Foreign,
  // The file or its folder cannot be written.
  ReadOnly,
  // No room is left to write.
  StorageFull,
  // Another process holds it past the busy time-out.
  Locked,
  // Anything else, such as a folder in place of the file.
  Unopenable,
};

struct StoreFailure {
  StoreProblem problem = StoreProblem::Unopenable;
  std::string reason;
};

struct StoreOptions {
  // Long enough to ride out another connection's single write, short enough not to stall a
  // start.
  std::chrono::milliseconds busyTimeout{1000};
  // The store is read and never written, as for a data folder this process cannot hold.
  bool onlyRead = false;
};

// Marks a database as this app's store (PRAGMA application_id), so that another program's
// file is never taken for one: "Glnt".
inline constexpr int kApplicationId = 0x476C6E74;

// The store's one table as SQLite keeps its definition. No declared type on the value: SQLite
// keeps each value in the class it was written with, so ints, floats and texts read back as
// what they were.
inline constexpr const char* kTableDefinition =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

struct CloseConnection {
  void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// Opens `file` by its absolute path with URI names off, so no folder name is read as options;
// `flags` as for sqlite3_open_v2. Empty, with `failure` filled, when it cannot be opened.
Connection OpenConnection(const std::filesystem::path& file, int flags, const StoreOptions& options,
                          StoreFailure& failure);

// The failure that the connection's last error stands for.
StoreFailure FailureOf(sqlite3* db);

// What the file holds as far as the store is concerned, read without changing anything.
struct StoreContents {
  bool marked = false;
  bool hasTable = false;
};

// True when the file is the app's store: marked as ours, an empty database, or one that holds
// exactly the store's table and nothing else (as the versions before the mark made them).
// Anything else fills `failure`.
bool ReadStoreContents(sqlite3* db, StoreContents& contents, StoreFailure& failure);

}  // namespace sqlite
