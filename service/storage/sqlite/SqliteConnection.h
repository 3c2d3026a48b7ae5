#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ServiceLog.h"

struct sqlite3;
struct sqlite3_stmt;

namespace service {

// One connection to the service's file and the statements prepared on it, kept for reuse:
// preparing a statement costs about as much as running a small one. Used by one thread at a
// time.
class SqliteConnection {
 public:
  // Empty, with the reason logged, when the file cannot be opened. The log must outlive it.
  static std::unique_ptr<SqliteConnection> Open(const std::filesystem::path& file,
                                                const ServiceLog& log);
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;
  ~SqliteConnection();

  sqlite3* db() const { return db_; }
  // The statement for `sql`, prepared on its first use and reset after each; null when it
  // cannot be prepared (SQLite's message is then the connection's error).
  sqlite3_stmt* Statement(std::string_view sql);
  // Runs statements without parameters; false, with the reason logged, on failure.
  bool Execute(const char* sql);

 private:
  SqliteConnection(sqlite3* db, const ServiceLog& log) : db_(db), log_(log) {}

  sqlite3* db_;
  const ServiceLog& log_;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace service
