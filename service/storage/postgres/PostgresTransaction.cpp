#include "storage/postgres/PostgresTransaction.h"

#include "storage/postgres/PostgresRoundTrips.h"

#include <libpq-fe.h>

#include <charconv>
#include <memory>

#include "storage/postgres/PostgresDialect.h"

namespace service {
namespace {

using ResultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Type ids from the server's catalogue (pg_type), fixed since long before version 15.
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
// Left for the server to infer from where the value goes, as SQLite takes any text.
constexpr Oid kUnknown = 0;

std::int64_t ParseInt(const char* text, int length) {
  std::int64_t value = 0;
  std::from_chars(text, text + length, value);
  return value;
}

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

}  // namespace

std::vector<SqlRow> PostgresTransaction::Query(std::string_view sql,
                                               const std::vector<SqlValue>& params, RowLock lock) {
  std::vector<SqlRow> rows;
  const ResultPtr result(Run(ToPostgresSql(sql, lock), params), &PQclear);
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
  const ResultPtr result(Run(ToPostgresSql(sql), params), &PQclear);
  if (!result) return 0;
  const char* changed = PQcmdTuples(result.get());
  return ParseInt(changed, static_cast<int>(std::char_traits<char>::length(changed)));
}

void PostgresTransaction::ExecuteScript(std::string_view sql) {
  if (failed()) return;
  ++postgresRoundTrips;
  const ResultPtr result(PQexec(connection_, std::string(sql).c_str()), &PQclear);
  Succeeded(result.get());
}

PGresult* PostgresTransaction::Run(const std::string& sql, const std::vector<SqlValue>& params) {
  if (failed()) return nullptr;
  std::vector<std::string> texts(params.size());
  std::vector<const char*> values(params.size(), nullptr);
  std::vector<Oid> types(params.size(), kUnknown);
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
      texts[i] = std::to_string(*number);
      types[i] = kInt8;
      values[i] = texts[i].c_str();
    } else if (const auto* text = std::get_if<std::string>(&params[i])) {
      texts[i] = ToStoredText(*text);
      values[i] = texts[i].c_str();
    }
  }
  ++postgresRoundTrips;
  PGresult* result = PQexecParams(connection_, sql.c_str(), static_cast<int>(params.size()),
                                  types.data(), values.data(), nullptr, nullptr, 0);
  if (Succeeded(result)) return result;
  PQclear(result);
  return nullptr;
}

bool PostgresTransaction::Succeeded(PGresult* result) {
  const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
  if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return true;
  const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  sqlState_ = state ? state : "";
  // Only the primary message: the detail lines quote the values of the offending row.
  const char* message = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
  if (!message) message = PQerrorMessage(connection_);
  error_ = std::string(message && *message ? message : "unknown PostgreSQL failure") + " (" +
           (sqlState_.empty() ? "no SQLSTATE" : sqlState_) + ")";
  return false;
}

}  // namespace service
