#pragma once

#include <string>
#include <vector>

#include "storage/Storage.h"
#include "storage/postgres/PostgresConnection.h"

namespace service {

// Statements of one request on PostgreSQL, sent so that a request takes few round trips: a
// read runs its statements on their own (each sees the latest commit, as every statement of a
// read-committed transaction would), a write opens its transaction together with its first
// statement, and writes whose counts nobody needs wait to go out with the next statement or
// the commit.
class PostgresTransaction : public Transaction {
 public:
  PostgresTransaction(PostgresConnection& connection, Access access)
      : connection_(connection), access_(access) {}

  std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params,
                            RowLock lock) override;
  std::int64_t Execute(std::string_view sql, const std::vector<SqlValue>& params) override;
  void Write(std::string_view sql, const std::vector<SqlValue>& params) override;
  std::vector<SqlRow> QueryLast(std::string_view sql, const std::vector<SqlValue>& params) override;
  void ExecuteScript(std::string_view sql) override;
  bool failed() const override { return !error_.empty(); }

  // Sends what waits and commits; false, with the failure kept, when either fails.
  bool Commit();
  // Ends an open transaction; what waits is dropped.
  bool Rollback();

  // The server's message and SQLSTATE for the first failed statement.
  const std::string& error() const { return error_; }
  const std::string& sqlState() const { return sqlState_; }

 private:
  enum class Then { StayOpen, Commit };
  // Sends what waits, then the statement (and the commit when asked); its result, or null with
  // the failure kept.
  PostgresResult Send(std::string_view sql, const std::vector<SqlValue>& params, RowLock lock,
                      Then then = Then::StayOpen);
  std::vector<SqlRow> RowsOf(const PostgresResult& result) const;
  // What waits to be sent, taken out.
  std::vector<PostgresStatement> TakeWaiting();
  // Sends the batch; false, with the failure kept, unless every statement succeeded.
  bool SendBatch(std::vector<PostgresStatement> batch, std::vector<PostgresResult>* kept);
  // Keeps the first failure: the server's message and SQLSTATE.
  void KeepFailure(PGresult* result);

  PostgresConnection& connection_;
  const Access access_;
  // BEGIN was sent or waits to go out with the next batch.
  bool begun_ = false;
  bool beginWaiting_ = false;
  bool committed_ = false;
  std::vector<PostgresStatement> waiting_;
  std::string error_;
  std::string sqlState_;
};

}  // namespace service
