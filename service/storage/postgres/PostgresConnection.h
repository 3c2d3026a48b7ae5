#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "storage/SqlValue.h"

struct pg_conn;
using PGconn = pg_conn;
struct pg_result;
using PGresult = pg_result;

namespace service {

// A statement in PostgreSQL's own dialect ($1, $2 …) with its values.
struct PostgresStatement {
  std::string sql;
  std::vector<SqlValue> params;
};

struct ClearResult {
  void operator()(PGresult* result) const;
};
using PostgresResult = std::unique_ptr<PGresult, ClearResult>;

// One connection to the database and the statements prepared on it. Statements go out in
// batches, each batch in one round trip (libpq's pipeline mode), and each statement is
// prepared on its first use so the server parses and plans it once per connection. Used by
// one thread at a time, as libpq requires.
class PostgresConnection {
 public:
  explicit PostgresConnection(PGconn* connection) : connection_(connection) {}
  PostgresConnection(const PostgresConnection&) = delete;
  PostgresConnection& operator=(const PostgresConnection&) = delete;
  ~PostgresConnection();

  PGconn* get() const { return connection_; }
  // The results in order. A statement after a failed one is not run: its result is the
  // server's "aborted" one. Empty when the batch could not be sent or read at all.
  std::vector<PostgresResult> Run(const std::vector<PostgresStatement>& statements);
  // Commands without parameters, several allowed, in one round trip of their own.
  PostgresResult Exec(const std::string& sql);

 private:
  // The name of the prepared statement for `sql` with these parameter types, and whether
  // it must still be prepared.
  std::pair<std::string, bool> StatementName(const std::string& sql, const std::string& types);

  PGconn* connection_;
  std::unordered_map<std::string, std::string> prepared_;
  std::uint64_t nextName_ = 0;
};

}  // namespace service
