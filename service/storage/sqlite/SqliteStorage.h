#pragma once

#include <filesystem>
#include <memory>
#include <mutex>

#include "core/ServiceLog.h"
#include "storage/Storage.h"

struct sqlite3;

namespace service {

// The service's data in one SQLite file (WAL), the schema brought up to date when opened.
// Requests share one connection in turn: SQLite writes one transaction at a time anyway, and a
// writing transaction takes the database's write lock at its start, so a read-modify-write can
// never interleave with another.
class SqliteStorage : public Storage {
 public:
  // Empty, with the reason logged, when the file cannot be opened or migrated. The log must
  // outlive the storage.
  static std::unique_ptr<SqliteStorage> Open(const std::filesystem::path& file, Timestamp now,
                                             const ServiceLog& log);
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;
  ~SqliteStorage() override;

  bool Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) override;
  bool Reachable() override;

 private:
  SqliteStorage(sqlite3* db, const ServiceLog& log) : db_(db), log_(log) {}

  bool Execute(const char* sql);

  sqlite3* db_;
  const ServiceLog& log_;
  std::mutex mutex_;
};

}  // namespace service
