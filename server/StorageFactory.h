#pragma once

#include <memory>
#include <string_view>

#include "api/OperationTraits.h"
#include "core/ServiceLog.h"
#include "storage/Storage.h"
#include "storage/postgres/PostgresStorage.h"
#include "storage/sqlite/SqliteStorage.h"

namespace server {

// How each kind of storage is set up.
struct StorageSettings {
  std::size_t postgresConnections = service::PostgresStorage::kDefaultConnections;
  service::SqliteSettings sqlite;
};

// The storage a database address names, by its scheme: `sqlite:FILE`. Empty, with the reason
// logged, when the scheme is unknown or the storage cannot be opened.
std::unique_ptr<service::Storage> OpenStorage(std::string_view address, service::Timestamp now,
                                              const service::ServiceLog& log,
                                              const StorageSettings& settings = {});

}  // namespace server
