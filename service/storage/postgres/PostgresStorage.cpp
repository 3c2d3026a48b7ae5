/*
 * Runs each request's work on a pooled connection and repeats it when the server aborts it over a
 * concurrent one. Run leases one connection for all attempts; RunOnce gives each attempt a fresh
 * transaction and sorts its end into done, failed or retry. Open migrates the schema before it
 * hands out a storage.
 */
#include "storage/postgres/PostgresStorage.h"

#include <libpq-fe.h>

#include <exception>
#include <string>

#include "storage/MigrationRunner.h"
#include "storage/postgres/PostgresTransaction.h"

namespace service {
namespace {

// Deadlocks and serialization failures are the server's way of saying "try again"; a few
// tries ride out contention without hiding a request that can never pass.
constexpr int kMaxAttempts = 5;

// Class 40001 is a serialization failure and 40P01 a detected deadlock. A lost connection leaves
// no SQLSTATE, so it is not retried.
bool IsRetryable(const std::string& sqlState) { return sqlState == "40001" || sqlState == "40P01"; }

// Servers starting at once take turns on the schema; the key is this service's own.
constexpr std::string_view kMigrationLockSql = "SELECT pg_advisory_xact_lock(7165491551)";

}  // namespace

std::unique_ptr<PostgresStorage> PostgresStorage::Open(const std::string& url, Timestamp now,
                                                       const ServiceLog& log,
                                                       std::size_t connections) {
  // A limit of 0 becomes 1, since Acquire would otherwise wait forever for a free place.
  std::unique_ptr<PostgresStorage> storage(
      new PostgresStorage(url, connections == 0 ? 1 : connections, log));
  if (!ApplyMigrations(*storage, now, log, kMigrationLockSql)) return nullptr;
  return storage;
}

// `work` may be called up to five times, so it must start afresh each time and not build on what
// an earlier call left in captured variables.
bool PostgresStorage::Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) {
  const PostgresConnections::Lease lease = connections_.Acquire();
  if (!lease.get()) return false;
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    switch (RunOnce(*lease.get(), access, work)) {
      case Attempt::Done:
        return true;
      case Attempt::Failed:
        return false;
      case Attempt::Retry:
        log_.Warning("Service request met a concurrent one and runs again, attempt " +
                     std::to_string(attempt + 1));
        break;
    }
  }
  log_.Error("Service request kept meeting concurrent ones; given up after " +
             std::to_string(kMaxAttempts) + " attempts");
  return false;
}

PostgresStorage::Attempt PostgresStorage::RunOnce(
    PostgresConnection& connection, Access access,
    const std::function<TransactionEnd(Transaction&)>& work) {
  PostgresTransaction transaction(connection, access);
  TransactionEnd end = TransactionEnd::Rollback;
  try {
    end = work(transaction);
  } catch (const std::exception& error) {
    // The connection must never stay inside a transaction, or its next request fails.
    log_.Error(std::string("Service request failed, rolled back: ") + error.what());
    transaction.Rollback();
    return Attempt::Failed;
  }
  // A rollback the work asked for counts as done, so Run returns true though nothing was kept.
  if (!transaction.failed() && end == TransactionEnd::Rollback) {
    return transaction.Rollback() ? Attempt::Done : Attempt::Failed;
  }
  if (!transaction.failed() && transaction.Commit()) return Attempt::Done;
  // The rollback comes before the retry check because the next attempt uses the same connection;
  // the SQLSTATE kept from the failure survives it.
  transaction.Rollback();
  if (IsRetryable(transaction.sqlState())) return Attempt::Retry;
  log_.Error("Service database statement failed, request rolled back: " + transaction.error());
  return Attempt::Failed;
}

// This waits for a pooled connection like any request, so it can block while all are leased.
bool PostgresStorage::Reachable() {
  const PostgresConnections::Lease lease = connections_.Acquire();
  if (!lease.get()) return false;
  const PostgresResult result = lease.get()->Exec("SELECT 1");
  return PQresultStatus(result.get()) == PGRES_TUPLES_OK;
}

}  // namespace service
