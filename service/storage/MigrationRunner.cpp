/*
 * Brings the database schema up to date in one write transaction: it reads the versions already
 * recorded, runs the scripts of the others in list order and records each.
 */
#include "storage/MigrationRunner.h"

#include <set>
#include <string>

#include "storage/Migrations.h"

namespace service {

bool ApplyMigrations(Storage& storage, Timestamp now, const ServiceLog& log,
                     std::string_view exclusiveSql) {
  int applied = 0;
  const bool ok = storage.Run(Access::Write, [&](Transaction& tx) {
    // A storage may run this again after a conflict; count only the run that commits.
    applied = 0;
    // Comes before the table is created or read, so that it covers the check for pending versions
    // too.
    if (!exclusiveSql.empty()) tx.ExecuteScript(exclusiveSql);
    tx.ExecuteScript(kMigrationTableSql);
    std::set<std::int64_t> done;
    for (const SqlRow& row : tx.Query("SELECT version FROM schema_migrations", {})) {
      done.insert(row.Int(0));
    }
    for (const Migration& migration : SchemaMigrations()) {
      if (done.contains(migration.version)) continue;
      tx.ExecuteScript(migration.sql);
      // Recorded in the transaction that runs the script, so a version is marked done just when
      // its changes are kept.
      tx.Write("INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)",
               {std::int64_t{migration.version}, now.time_since_epoch().count()});
      ++applied;
    }
    return TransactionEnd::Commit;
  });
  if (!ok) {
    log.Error("Schema migration failed; the database is left as it was");
    return false;
  }
  if (applied > 0) log.Info("Schema migrations applied: " + std::to_string(applied));
  return true;
}

}  // namespace service
