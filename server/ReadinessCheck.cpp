#include "ReadinessCheck.h"

namespace server {

bool StorageTakesWrite(service::Storage& storage) {
  // Rewriting one row of the migration record changes nothing, yet goes through the journal
  // and the commit like any player's write.
  return storage.Run(service::Access::Write, [](service::Transaction& tx) {
    tx.Execute(
        "UPDATE schema_migrations SET applied_at = applied_at "
        "WHERE version = (SELECT MAX(version) FROM schema_migrations)",
        {});
    return tx.failed() ? service::TransactionEnd::Rollback : service::TransactionEnd::Commit;
  });
}

}  // namespace server
