#include "StorageFactory.h"

#include <string>

namespace server {

std::unique_ptr<service::Storage> OpenStorage(std::string_view address, service::Timestamp now,
                                              const service::ServiceLog& log,
                                              const StorageSettings& settings) {
  constexpr std::string_view kSqlite = "sqlite:";
  if (address.starts_with(kSqlite)) {
    const std::string_view file = address.substr(kSqlite.size());
    if (file.empty()) {
      log.Error("The database address sqlite: names no file");
      return nullptr;
    }
    return service::SqliteStorage::Open(std::string(file), now, log, settings.sqlite);
  }
  // Both spellings libpq takes; the whole address goes to it, user and password included.
  if (address.starts_with("postgresql://") || address.starts_with("postgres://"))
    return service::PostgresStorage::Open(std::string(address), now, log,
                                          settings.postgresConnections);
  // The address may carry a password, so only its scheme is logged.
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) {
    log.Error("The database address has no scheme; use sqlite:FILE or postgresql://…");
    return nullptr;
  }
  const std::string_view scheme = address.substr(0, colon);
  log.Error("Unknown database scheme \"" + std::string(scheme) +
            "\"; use sqlite:FILE or postgresql://…");
  return nullptr;
}

}  // namespace server
