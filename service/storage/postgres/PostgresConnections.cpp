#include "storage/postgres/PostgresConnections.h"

#include <libpq-fe.h>

#include <string>

namespace service {
namespace {

// The server's notices (a table that already exists, say) are not the service's to report.
void IgnoreNotice(void*, const char*) {}

}  // namespace

PostgresConnections::PostgresConnections(std::string url, std::size_t limit, const ServiceLog& log)
    : url_(std::move(url)), limit_(limit), log_(log) {}

PostgresConnections::~PostgresConnections() = default;

PostgresConnections::Lease PostgresConnections::Acquire() {
  {
    std::unique_lock lock(mutex_);
    returned_.wait(lock, [this] { return !idle_.empty() || open_ < limit_; });
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(connection));
    }
    ++open_;
  }
  // Connecting takes a round trip or more; other threads go on meanwhile.
  return Lease(*this, Connect());
}

std::unique_ptr<PostgresConnection> PostgresConnections::Connect() {
  PGconn* connection = PQconnectdb(url_.c_str());
  if (PQstatus(connection) != CONNECTION_OK) {
    // The message names the host and the reason, never the password in the URL.
    log_.Error(std::string("Service database cannot be reached: ") +
               (connection ? PQerrorMessage(connection) : "out of memory"));
    PQfinish(connection);
    return nullptr;
  }
  PQsetNoticeProcessor(connection, IgnoreNotice, nullptr);
  return std::make_unique<PostgresConnection>(connection);
}

void PostgresConnections::Return(std::unique_ptr<PostgresConnection> connection) {
  const bool healthy = connection && PQstatus(connection->get()) == CONNECTION_OK &&
                       PQtransactionStatus(connection->get()) == PQTRANS_IDLE;
  if (connection && !healthy) {
    log_.Warning("Service database connection dropped; a new one opens when needed");
    connection.reset();
  }
  {
    const std::lock_guard lock(mutex_);
    if (healthy) {
      idle_.push_back(std::move(connection));
    } else {
      --open_;
    }
  }
  returned_.notify_one();
}

}  // namespace service
