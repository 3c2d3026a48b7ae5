#include "storage/postgres/PostgresConnection.h"

#include <libpq-fe.h>

#include "storage/postgres/PostgresDialect.h"
#include "storage/postgres/PostgresRoundTrips.h"

namespace service {
namespace {

// Type ids from the server's catalogue (pg_type), fixed since long before version 15.
constexpr Oid kInt8 = 20;
// Left for the server to infer from where the value goes, as SQLite takes any text.
constexpr Oid kUnknown = 0;

// Values travel as text: numbers typed as BIGINT, texts and nulls left to the server.
struct BoundValues {
  explicit BoundValues(const std::vector<SqlValue>& params)
      : texts(params.size()), values(params.size(), nullptr), types(params.size(), kUnknown) {
    for (std::size_t i = 0; i < params.size(); ++i) {
      if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
        texts[i] = std::to_string(*number);
        types[i] = kInt8;
        values[i] = texts[i].c_str();
        signature += 'i';
      } else if (const auto* text = std::get_if<std::string>(&params[i])) {
        texts[i] = ToStoredText(*text);
        values[i] = texts[i].c_str();
        signature += 't';
      } else {
        signature += 'n';
      }
    }
  }

  std::vector<std::string> texts;
  std::vector<const char*> values;
  std::vector<Oid> types;
  std::string signature;
};

// Reads results until the batch's end, the one of each query kept; a failed preparation
// stands in for its statement's. `prepared` says which preparations took.
bool ReadResults(PGconn* connection, const std::vector<bool>& preparing,
                 std::vector<PostgresResult>& results, std::vector<bool>& prepared) {
  // Each query's results end with a null one.
  const auto next = [connection] {
    PostgresResult result(PQgetResult(connection));
    while (PGresult* extra = PQgetResult(connection)) PQclear(extra);
    return result;
  };
  for (const bool prepare : preparing) {
    PostgresResult preparation = prepare ? next() : nullptr;
    PostgresResult result = next();
    if (!result || (prepare && !preparation)) return false;
    const bool took = prepare && PQresultStatus(preparation.get()) == PGRES_COMMAND_OK;
    prepared.push_back(took);
    // The execution after a failed preparation only reports the batch as aborted.
    results.push_back(prepare && !took ? std::move(preparation) : std::move(result));
  }
  PostgresResult sync(PQgetResult(connection));
  return sync && PQresultStatus(sync.get()) == PGRES_PIPELINE_SYNC;
}

}  // namespace

void ClearResult::operator()(PGresult* result) const { PQclear(result); }

PostgresConnection::~PostgresConnection() { PQfinish(connection_); }

PostgresResult PostgresConnection::Exec(const std::string& sql) {
  ++postgresRoundTrips;
  return PostgresResult(PQexec(connection_, sql.c_str()));
}

std::pair<std::string, bool> PostgresConnection::StatementName(const std::string& sql,
                                                               const std::string& types) {
  const std::string key = types + ':' + sql;
  const auto found = prepared_.find(key);
  if (found != prepared_.end()) return {found->second, false};
  const std::string name = "s" + std::to_string(nextName_++);
  prepared_.emplace(key, name);
  return {name, true};
}

std::vector<PostgresResult> PostgresConnection::Run(
    const std::vector<PostgresStatement>& statements) {
  std::vector<PostgresResult> results;
  if (statements.empty()) return results;
  ++postgresRoundTrips;
  if (PQenterPipelineMode(connection_) != 1) return results;
  std::vector<bool> preparing;
  std::vector<std::string> names;
  bool sent = true;
  for (const PostgresStatement& statement : statements) {
    const BoundValues bound(statement.params);
    const auto [name, prepare] = StatementName(statement.sql, bound.signature);
    const int count = static_cast<int>(statement.params.size());
    if (prepare) {
      sent = sent && PQsendPrepare(connection_, name.c_str(), statement.sql.c_str(), count,
                                   bound.types.data()) == 1;
    }
    sent = sent && PQsendQueryPrepared(connection_, name.c_str(), count, bound.values.data(),
                                       nullptr, nullptr, 0) == 1;
    preparing.push_back(prepare);
    names.push_back(name);
  }
  sent = sent && PQpipelineSync(connection_) == 1;
  std::vector<bool> prepared;
  const bool read = sent && ReadResults(connection_, preparing, results, prepared);
  PQexitPipelineMode(connection_);
  // A statement whose preparation did not take is prepared again on its next use.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (preparing[i] && (i >= prepared.size() || !prepared[i])) {
      std::erase_if(prepared_, [&](const auto& entry) { return entry.second == names[i]; });
    }
  }
  if (!read) results.clear();
  return results;
}

}  // namespace service
