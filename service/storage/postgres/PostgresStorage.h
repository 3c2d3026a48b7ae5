#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "core/ServiceLog.h"
#include "storage/Storage.h"
#include "storage/postgres/PostgresConnections.h"

namespace service {

// The service's data in a PostgreSQL database that any number of servers share. Each writing
// request is one read-committed transaction on a pooled connection; the handlers' row locks
// become SELECT ... FOR UPDATE, so a read-modify-write on one server waits for another's. A
// reading one needs no transaction: read committed gives each statement its own snapshot
// anyway. A transaction the server aborts as a deadlock or serialization failure is run again.
class PostgresStorage : public Storage {
 public:
  static constexpr std::size_t kDefaultConnections = 8;

  // `url` is a libpq connection URL or key=value string. Empty, with the reason logged, when
  // the database cannot be reached or migrated. The log must outlive the storage.
  static std::unique_ptr<PostgresStorage> Open(const std::string& url, Timestamp now,
                                               const ServiceLog& log,
                                               std::size_t connections = kDefaultConnections);

  bool Run(Access access, const std::function<TransactionEnd(Transaction&)>& work) override;
  bool Reachable() override;

 private:
  PostgresStorage(const std::string& url, std::size_t connections, const ServiceLog& log)
      : connections_(url, connections, log), log_(log) {}

  enum class Attempt { Done, Failed, Retry };
  Attempt RunOnce(PostgresConnection& connection, Access access,
                  const std::function<TransactionEnd(Transaction&)>& work);

  PostgresConnections connections_;
  const ServiceLog& log_;
};

}  // namespace service
