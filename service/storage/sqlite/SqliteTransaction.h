#pragma once

#include <string>

#include "storage/Storage.h"

namespace service {

class SqliteConnection;

// Statements of one open SQLite transaction. Row locks need nothing here: the transaction
// already holds the database's write lock when it writes.
class SqliteTransaction : public Transaction {
 public:
  explicit SqliteTransaction(SqliteConnection& connection) : connection_(connection) {}

  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params,
                            RowLock lock) override;
  std::int64_t Execute(std::string_view sql, const std::vector<SqlValue>& params) override;
  void ExecuteScript(std::string_view sql) override;
  bool failed() const override { return !error_.empty(); }
  // SQLite's message for the first failed statement.
  const std::string& error() const { return error_; }

 private:
  // Steps the statement through, collecting its rows; false on failure.
  bool RunStatement(std::string_view sql, const std::vector<SqlValue>& params,
                    std::vector<SqlRow>* rows);

  SqliteConnection& connection_;
  std::string error_;
};

}  // namespace service
