/*
 * Turns one request's statements into as few exchanges with PostgreSQL as it can. Write only
 * queues; the next query, script or commit sends the queue ahead of itself, so the order of calls
 * is kept. A writing transaction puts BEGIN before its first statement, while a reading one sends
 * none. Send and SendBatch carry the parameterised statements, and the first failure is kept with
 * its SQLSTATE for the storage to judge.
 */
#include "storage/postgres/PostgresTransaction.h"

#include <libpq-fe.h>

#include <charconv>

#include "storage/postgres/PostgresDialect.h"

namespace service {
namespace {

// Type ids from the server's catalogue (pg_type), fixed since long before version 15.
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;

// Text that is empty or not a number gives 0. Execute relies on this, as libpq reports an empty
// count for commands that change no rows, such as CREATE TABLE.
std::int64_t ParseInt(const char* text, int length) {
  std::int64_t value = 0;
  std::from_chars(text, text + length, value);
  return value;
}

// Results arrive as text, so the three integer types are parsed and widened to 64 bits. Any other
// type comes back as text: a SUM over a BIGINT column is numeric in PostgreSQL, so it needs a cast
// to be read as an integer.
SqlValue ColumnValue(PGresult* result, int row, int column) {
  if (PQgetisnull(result, row, column)) return std::monostate{};
  const char* text = PQgetvalue(result, row, column);
  const int length = PQgetlength(result, row, column);
  switch (PQftype(result, column)) {
    case kInt8:
    case kInt4:
    case kInt2:
      return ParseInt(text, length);
    default:
      return FromStoredText(std::string_view(text, static_cast<std::size_t>(length)));
  }
}

bool Succeeded(PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

PostgresStatement Plain(const char* sql) { return PostgresStatement{sql, {}}; }

constexpr const char* kBegin = "BEGIN ISOLATION LEVEL READ COMMITTED";

}  // namespace

// An empty list means no rows or a failed statement; failed() tells which.
std::vector<SqlRow> PostgresTransaction::Query(std::string_view sql,
                                               const std::vector<SqlValue>& params, RowLock lock) {
  return RowsOf(Send(sql, params, lock));
}

std::vector<SqlRow> PostgresTransaction::QueryLast(std::string_view sql,
                                                   const std::vector<SqlValue>& params) {
  return RowsOf(Send(sql, params, RowLock::None, Then::Commit));
}

std::vector<SqlRow> PostgresTransaction::RowsOf(const PostgresResult& result) const {
  std::vector<SqlRow> rows;
  if (!result) return rows;
  const int count = PQntuples(result.get());
  const int columns = PQnfields(result.get());
  rows.reserve(static_cast<std::size_t>(count));
  for (int row = 0; row < count; ++row) {
    SqlRow& out = rows.emplace_back();
    out.columns.reserve(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
      out.columns.push_back(ColumnValue(result.get(), row, column));
    }
  }
  return rows;
}

std::int64_t PostgresTransaction::Execute(std::string_view sql,
                                          const std::vector<SqlValue>& params) {
  const PostgresResult result = Send(sql, params, RowLock::None);
  if (!result) return 0;
  const char* changed = PQcmdTuples(result.get());
  return ParseInt(changed, static_cast<int>(std::char_traits<char>::length(changed)));
}

void PostgresTransaction::Write(std::string_view sql, const std::vector<SqlValue>& params) {
  if (failed()) return;
  if (committed_) {
    error_ = "a statement followed the request's last one";
    return;
  }
  if (access_ == Access::Write && !begun_) {
    waiting_.push_back(Plain(kBegin));
    begun_ = true;
    // Marks that BEGIN is still in the queue, so Rollback knows the server has no transaction to
    // end.
    beginWaiting_ = true;
  }
  waiting_.push_back(PostgresStatement{ToPostgresSql(sql), params});
}

void PostgresTransaction::ExecuteScript(std::string_view sql) {
  if (failed()) return;
  std::string script(sql);
  if (access_ == Access::Write && !begun_) {
    script = std::string(kBegin) + ";\n" + script;
    begun_ = true;
  }
  // Queued writes go first to keep their order. The script itself travels by Exec because a
  // prepared statement holds a single command.
  if (!SendBatch(TakeWaiting(), nullptr)) return;
  const PostgresResult result = connection_.Exec(script);
  if (!Succeeded(result.get())) KeepFailure(result.get());
}

// After QueryLast, or for a reader with nothing queued, the batch is empty and this succeeds
// without a round trip. If sending fails, begun_ stays true so that Rollback still ends the
// transaction on the server.
bool PostgresTransaction::Commit() {
  if (failed()) return false;
  std::vector<PostgresStatement> batch = TakeWaiting();
  if (begun_) batch.push_back(Plain("COMMIT"));
  if (!SendBatch(std::move(batch), nullptr)) return false;
  begun_ = false;
  return true;
}

bool PostgresTransaction::Rollback() {
  // Read before TakeWaiting, which clears beginWaiting_. When BEGIN was never sent, dropping the
  // queue is the whole rollback.
  const bool open = begun_ && !beginWaiting_;
  TakeWaiting();
  begun_ = false;
  if (!open) return true;
  const PostgresResult result = connection_.Exec("ROLLBACK");
  return Succeeded(result.get());
}

PostgresResult PostgresTransaction::Send(std::string_view sql, const std::vector<SqlValue>& params,
                                         RowLock lock, Then then) {
  if (failed()) return nullptr;
  if (committed_) {
    error_ = "a statement followed the request's last one";
    return nullptr;
  }
  std::vector<PostgresStatement> batch = TakeWaiting();
  if (access_ == Access::Write && !begun_) {
    batch.insert(batch.begin(), Plain(kBegin));
    begun_ = true;
  }
  batch.push_back(PostgresStatement{ToPostgresSql(sql, lock), params});
  const bool commit = then == Then::Commit && begun_;
  if (commit) batch.push_back(Plain("COMMIT"));
  std::vector<PostgresResult> results;
  if (!SendBatch(std::move(batch), &results)) return nullptr;
  // Set for readers too, though they send no COMMIT, so that a statement after the last one is
  // refused for both kinds of access.
  if (then == Then::Commit) {
    committed_ = true;
    begun_ = false;
  }
  // Picks the result of this statement out of the batch. For BEGIN, SELECT, COMMIT there are 3
  // results and 3 - 2 = 1 is the SELECT; without COMMIT it is the last one.
  return std::move(results[results.size() - (commit ? 2 : 1)]);
}

std::vector<PostgresStatement> PostgresTransaction::TakeWaiting() {
  beginWaiting_ = false;
  std::vector<PostgresStatement> waiting = std::move(waiting_);
  waiting_.clear();
  return waiting;
}

bool PostgresTransaction::SendBatch(std::vector<PostgresStatement> batch,
                                    std::vector<PostgresResult>* kept) {
  if (batch.empty()) return true;
  std::vector<PostgresResult> results = connection_.Run(batch);
  // Run returns no results when the batch could not be sent or read, so the reason has to come
  // from the connection.
  if (results.size() != batch.size()) {
    KeepFailure(nullptr);
    return false;
  }
  // The first failed result holds the cause; those after it merely say that the batch was aborted.
  for (PostgresResult& result : results) {
    if (!Succeeded(result.get())) {
      KeepFailure(result.get());
      return false;
    }
  }
  if (kept) *kept = std::move(results);
  return true;
}

// Records the SQLSTATE that decides on a retry and a message for the log, such as "deadlock
// detected (40P01)". Without a result the state is empty and the connection's own message is used.
void PostgresTransaction::KeepFailure(PGresult* result) {
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  sqlState_ = state ? state : "";
  // Only the primary message: the detail lines quote the values of the offending row.
  const char* message = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  if (!message) message = PQerrorMessage(connection_.get());
  error_ = std::string(message && *message ? message : "unknown PostgreSQL failure") + " (" +
           (sqlState_.empty() ? "no SQLSTATE" : sqlState_) + ")";
}

}  // namespace service
