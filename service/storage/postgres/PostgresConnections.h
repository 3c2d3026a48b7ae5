#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "core/ServiceLog.h"

struct pg_conn;
using PGconn = pg_conn;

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
    Lease(PostgresConnections& pool, PGconn* connection) : pool_(pool), connection_(connection) {}
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { pool_.Return(connection_); }

    // Null when no connection could be opened (the reason is logged).
    PGconn* get() const { return connection_; }

   private:
    PostgresConnections& pool_;
    PGconn* connection_;
  };

  Lease Acquire();

 private:
  PGconn* Connect() const;
  void Return(PGconn* connection);

  const std::string url_;
  const std::size_t limit_;
  const ServiceLog& log_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<PGconn*> idle_;
  std::size_t open_ = 0;
};

}  // namespace service
