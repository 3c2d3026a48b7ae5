#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/ServiceLog.h"
#include "storage/postgres/PostgresConnection.h"

namespace service {

// Connections to one database, each used by one thread at a time as libpq requires. Opened on
// demand up to a limit; a request beyond it waits for one to come back.
class PostgresConnections {
 public:
  // The log must outlive the connections.
  PostgresConnections(std::string url, std::size_t limit, const ServiceLog& log);
  PostgresConnections(const PostgresConnections&) = delete;
  PostgresConnections& operator=(const PostgresConnections&) = delete;
  ~PostgresConnections();

  // One connection, held until the lease ends; it goes back to the pool only if still healthy.
  class Lease {
   public:
    Lease(PostgresConnections& pool, std::unique_ptr<PostgresConnection> connection)
        : pool_(pool), connection_(std::move(connection)) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.Return(std::move(connection_)); }

    // Null when no connection could be opened (the reason is logged).
    PostgresConnection* get() const { return connection_.get(); }

   private:
    PostgresConnections& pool_;
    std::unique_ptr<PostgresConnection> connection_;
  };

  Lease Acquire();

 private:
  std::unique_ptr<PostgresConnection> Connect();
  void Return(std::unique_ptr<PostgresConnection> connection);

  const std::string url_;
  const std::size_t limit_;
  const ServiceLog& log_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<PostgresConnection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace service
