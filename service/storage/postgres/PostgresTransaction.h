#pragma once

#include <string>

#include "storage/Storage.h"

struct pg_conn;
using PGconn = pg_conn;
struct pg_result;
using PGresult = pg_result;

namespace service {

// Statements of one open PostgreSQL transaction, values bound as text with their types.
class PostgresTransaction : public Transaction {
 public:
  explicit PostgresTransaction(PGconn* connection) : connection_(connection) {}

  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params,
                            RowLock lock) override;
  std::int64_t Execute(std::string_view sql, const std::vector<SqlValue>& params) override;
  void ExecuteScript(std::string_view sql) override;
  bool failed() const override { return !error_.empty(); }

  // The server's message and SQLSTATE for the first failed statement.
  const std::string& error() const { return error_; }
  const std::string& sqlState() const { return sqlState_; }

 private:
  // Null, with the failure kept, when the statement did not succeed; the caller clears it.
  PGresult* Run(const std::string& sql, const std::vector<SqlValue>& params);
  // False, with the failure kept, unless the result is a success.
  bool Succeeded(PGresult* result);

  PGconn* connection_;
  std::string error_;
  std::string sqlState_;
};

}  // namespace service
